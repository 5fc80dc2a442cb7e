#include <gtest/gtest.h>

#include "NumberParse.h"

TEST(LenientDecimal, TakesTheLeadingNumberOrZero)
{
    const struct { const char* text; long value; } cases[] = {
        {"32768", 32768}, {"32K", 32}, {"abc", 0}, {"", 0}, {"  64", 64},
        {"-1", -1}, {"+8", 8}, {"4294967296", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LenientDecimal(c.text), c.value) << c.text;
}

TEST(ParseWholeSigned, AcceptsOnlyAWholeHexNumber)
{
    const struct { const char* text; bool ok; long value; } cases[] = {
        {"5C0", true, 0x5C0}, {"0x5C0", true, 0x5C0}, {"0X5c0", true, 0x5C0}, {" 5C0", true, 0x5C0},
        {"-1", true, -1}, {"7FFFFFFF", true, 0x7FFFFFFF},
        {"5C0 ", false, 0}, {"", false, 0}, {"0x", false, 0}, {"G", false, 0}, {"80000000", false, 0},
    };
    for (const auto& c : cases) {
        long value = 12345;
        EXPECT_EQ(ParseWholeSigned(c.text, 16, &value), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, 12345) << c.text;
    }
}

TEST(ParseWholeUnsigned, WrapsANegativeValueToThirtyTwoBits)
{
    unsigned long value = 0;
    ASSERT_TRUE(ParseWholeUnsigned("-1", 16, &value));
    EXPECT_EQ(value, 0xFFFFFFFFUL);
    ASSERT_TRUE(ParseWholeUnsigned("FFFFFFFF", 16, &value));
    EXPECT_EQ(value, 0xFFFFFFFFUL);
    EXPECT_FALSE(ParseWholeUnsigned("100000000", 16, &value));
    EXPECT_FALSE(ParseWholeUnsigned("1G", 16, &value));
}
