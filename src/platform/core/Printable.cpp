#include "platform/core/Printable.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace platform {

namespace {

// The length of the valid UTF-8 sequence at the start of `s` (2 to 4), or 0.
size_t Utf8Sequence(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (n == 0 || s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) return 0;
    // Overlong forms and surrogates are not text either.
    if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F) || (c == 0xF0 && b(1) < 0x90) ||
        (c == 0xF4 && b(1) > 0x8F))
        return 0;
    return n;
}

void Escape(std::string& out, unsigned char c) {
    char buf[5];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    out += buf;
}

}  // namespace

std::string Printable(std::string_view text, size_t maxBytes) {
    std::string out;
    size_t i = 0;
    for (; i < text.size() && out.size() < maxBytes;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const size_t n = c >= 0x80 ? Utf8Sequence(text.substr(i)) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            Escape(out, c);
            ++i;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string ShortNumber(double value) {
    // Whole numbers are written whole (2147483647, not 2.14748e+09), the rest with six digits.
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<int64_t>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace platform
