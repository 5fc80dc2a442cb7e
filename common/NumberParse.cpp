#include "NumberParse.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>

long LenientDecimal(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const long long value = std::strtoll(utf8.data(), nullptr, 10);
    // Keep the low 32 bits, as a signed 32-bit read would.
    return static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

namespace {

constexpr int kHexBase = 16;
// Value of the letter a (or A) as a digit, in the bases above ten.
constexpr int kFirstLetterDigit = 10;
// Any magnitude past this fails in both reads below; accumulation stops here
// so that a long run of digits cannot overflow.
constexpr std::uint64_t kMagnitudeCap = std::uint64_t{UINT32_MAX} + 1;

// The digit's value, or -1 when it is not a digit of the base.
int DigitValue(char c, int base)
{
    int digit = base;
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (c >= 'a' && c <= 'z')
        digit = c - 'a' + kFirstLetterDigit;
    else if (c >= 'A' && c <= 'Z')
        digit = c - 'A' + kFirstLetterDigit;
    return digit < base ? digit : -1;
}

// Shared front end of the whole-text reads, done here rather than through
// strtoll: newer C libraries' strtoll also take a 0b prefix in base 2, which
// would let "0b11000" through on some machines and not on others. Leading
// white space, an optional sign, a 0x or 0X prefix in base 16 only, then one
// or more digits of the base up to the end of the text. The magnitude is
// capped at kMagnitudeCap.
bool ReadWhole(const wxString& text, int base, bool* negative, std::uint64_t* magnitude)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* p = utf8.data();
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    *negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    if (base == kHexBase && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    if (*p == '\0')
        return false;
    std::uint64_t total = 0;
    for (; *p != '\0'; ++p) {
        const int digit = DigitValue(*p, base);
        if (digit < 0)
            return false;
        total = std::min<std::uint64_t>(total * static_cast<unsigned>(base) + static_cast<unsigned>(digit),
                                        kMagnitudeCap);
    }
    *magnitude = total;
    return true;
}

}  // namespace

bool ParseWholeSigned(const wxString& text, int base, long* value)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ReadWhole(text, base, &negative, &magnitude))
        return false;
    const std::int64_t parsed = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    *value = static_cast<long>(parsed);
    return true;
}

bool ParseWholeUnsigned(const wxString& text, int base, unsigned long* value)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ReadWhole(text, base, &negative, &magnitude) || magnitude > UINT32_MAX)
        return false;
    // A leading minus gives the two's complement in 32 bits.
    const std::uint32_t low = static_cast<std::uint32_t>(magnitude);
    *value = negative ? 0U - low : low;
    return true;
}
