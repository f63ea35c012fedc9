#include "platform/core/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// The shape of a decimal number: sign, digits with at most one point (at least one digit),
// then an optional exponent with its own sign and digits.
bool IsDecimal(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++digits;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i == t.size()) return true;
    if (t[i] != 'e' && t[i] != 'E') return false;
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    return true;
}

// The digits of `value` and the power of ten of the first one, from the fewest significant digits
// that read back as the same float: printf rounds correctly, so the first count that reads back
// gives the digits closest to the value among the shortest, as std::to_chars chooses them.
void ShortestDigits(float value, std::string& digits, int& exponent) {
    char buf[48];
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    const std::string text = buf;  // d.ddde±XX, without a sign: value is positive here
    const size_t e = text.find('e');
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    exponent = std::atoi(text.c_str() + e + 1);
}

std::string Scientific(const std::string& digits, int exponent) {
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + power;
}

std::string Fixed(float value, const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(size_t(-exponent - 1), '0') + digits;
    if (count <= exponent + 1) {
        // A whole number is written with all its digits, as printf's %f does: exactly its value.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        return buf;
    }
    return digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
}

}  // namespace

std::string ShortestText(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(value), digits, exponent);
    std::string fixed = Fixed(std::fabs(value), digits, exponent),
                scientific = Scientific(digits, exponent);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

bool ParseFiniteDouble(std::string_view text, double& out) {
    if (!IsDecimal(text)) return false;
    // The shape is checked, so strtod reads all of it; the game never changes the C locale, so
    // the point is always '.'.
    const std::string whole(text);
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size() || errno == ERANGE || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

}  // namespace platform
