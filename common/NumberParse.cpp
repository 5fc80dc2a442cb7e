#include "NumberParse.h"

#include <cerrno>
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

// Shared front end of the whole-text reads: the text must be a number and
// nothing else; strtoll/strtoull skip leading blanks and take 0x in base 16.
bool ReadWhole(const wxString& text, int base, bool isSigned, long long* out, unsigned long long* uout)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* begin = utf8.data();
    char* end = nullptr;
    errno = 0;
    if (isSigned)
        *out = std::strtoll(begin, &end, base);
    else
        *uout = std::strtoull(begin, &end, base);
    if (end == begin || *end != '\0' || errno == ERANGE)
        return false;
    return true;
}

}  // namespace

bool ParseWholeSigned(const wxString& text, int base, long* value)
{
    long long parsed = 0;
    if (!ReadWhole(text, base, true, &parsed, nullptr))
        return false;
    if (parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    *value = static_cast<long>(parsed);
    return true;
}

bool ParseWholeUnsigned(const wxString& text, int base, unsigned long* value)
{
    unsigned long long parsed = 0;
    if (!ReadWhole(text, base, false, nullptr, &parsed))
        return false;
    // strtoull negates a leading minus in 64 bits; bring it back to 32.
    const bool negative = text.Strip(wxString::leading).StartsWith("-");
    if (negative) {
        const unsigned long long magnitude = 0ULL - parsed;
        if (magnitude > UINT32_MAX)
            return false;
        *value = static_cast<std::uint32_t>(0U - static_cast<std::uint32_t>(magnitude));
        return true;
    }
    if (parsed > UINT32_MAX)
        return false;
    *value = static_cast<unsigned long>(parsed);
    return true;
}
