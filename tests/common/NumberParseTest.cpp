/*
 * Tests the three number readers. LenientDecimal takes a leading decimal number and falls back to
 * 0. ParseWholeSigned and ParseWholeUnsigned accept only a whole text in the given base, keep to
 * 32-bit ranges, and leave the output unchanged when they refuse.
 */
#include <gtest/gtest.h>

#include "NumberParse.h"

TEST(LenientDecimal, TakesTheLeadingNumberOrZero)
{
    // 4294967296 is 2 to the 32nd, one past the 32-bit range, and reads as 0 rather than as a
    // partial value.
    const struct { const char* text; long value; } cases[] = {
        {"32768", 32768}, {"32K", 32}, {"abc", 0}, {"", 0}, {"  64", 64},
        {"-1", -1}, {"+8", 8}, {"4294967296", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LenientDecimal(c.text), c.value) << c.text;
}

TEST(ParseWholeSigned, AcceptsOnlyAWholeHexNumber)
{
    // A leading space is allowed but a trailing one is not. 80000000 is refused because the signed
    // range ends at 7FFFFFFF, whatever the width of long.
    const struct { const char* text; bool ok; long value; } cases[] = {
        {"5C0", true, 0x5C0}, {"0x5C0", true, 0x5C0}, {"0X5c0", true, 0x5C0}, {" 5C0", true, 0x5C0},
        {"-1", true, -1}, {"7FFFFFFF", true, 0x7FFFFFFF}, {"-80000000", true, -0x7FFFFFFF - 1},
        {"5C0 ", false, 0}, {"", false, 0}, {"0x", false, 0}, {"G", false, 0}, {"80000000", false, 0},
        {"-80000001", false, 0}, {"123456789ABCDEF0123456789", false, 0},
    };
    for (const auto& c : cases) {
        // 12345 marks the output, so a refused text can be seen to leave it unchanged.
        long value = 12345;
        EXPECT_EQ(ParseWholeSigned(c.text, 16, &value), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, 12345) << c.text;
    }
}

// Only base 16 takes a prefix. Some C libraries' strtoll take 0b in base 2,
// so these must be refused by the reader itself on every machine.
TEST(ParseWholeSigned, TakesNoPrefixOutsideBaseSixteen)
{
    // Leading zeros and a sign are allowed in base 2, but 0b and 0x prefixes are refused in bases
    // 2 and 10.
    const struct { const char* text; int base; bool ok; long value; } cases[] = {
        {"11000", 2, true, 24}, {"01000", 2, true, 8}, {" -1", 2, true, -1}, {"+101", 2, true, 5},
        {"0b11000", 2, false, 0}, {"0B11000", 2, false, 0}, {"-0b1", 2, false, 0}, {"0b", 2, false, 0},
        {"0x1", 2, false, 0}, {"2", 2, false, 0}, {"-", 2, false, 0},
        {"010", 10, true, 10}, {"-2147483648", 10, true, -2147483647 - 1}, {"99999999999999999999999", 10, false, 0},
        {"0x10", 10, false, 0}, {"0X10", 10, false, 0}, {"0b1", 10, false, 0},
        // In base 16 b is a digit, not a prefix.
        {"0b11", 16, true, 0xB11},
    };
    for (const auto& c : cases) {
        long value = 12345;
        EXPECT_EQ(ParseWholeSigned(c.text, c.base, &value), c.ok) << c.text << " base " << c.base;
        EXPECT_EQ(value, c.ok ? c.value : 12345) << c.text << " base " << c.base;
    }
    unsigned long unsignedValue = 0;
    EXPECT_FALSE(ParseWholeUnsigned("0b11000", 2, &unsignedValue));
    EXPECT_FALSE(ParseWholeUnsigned("0x10", 10, &unsignedValue));
}

TEST(ParseWholeUnsigned, WrapsANegativeValueToThirtyTwoBits)
{
    unsigned long value = 0;
    ASSERT_TRUE(ParseWholeUnsigned("-1", 16, &value));
    EXPECT_EQ(value, 0xFFFFFFFFUL);
    ASSERT_TRUE(ParseWholeUnsigned("FFFFFFFF", 16, &value));
    EXPECT_EQ(value, 0xFFFFFFFFUL);
    // A negative value wraps modulo 2^32: -FFFFFFFF becomes 2^32 - 0xFFFFFFFF = 1.
    ASSERT_TRUE(ParseWholeUnsigned("-FFFFFFFF", 16, &value));
    EXPECT_EQ(value, 1UL);
    // A magnitude beyond 32 bits is refused for either sign.
    EXPECT_FALSE(ParseWholeUnsigned("-100000000", 16, &value));
    EXPECT_FALSE(ParseWholeUnsigned("100000000", 16, &value));
    EXPECT_FALSE(ParseWholeUnsigned("1G", 16, &value));
}
