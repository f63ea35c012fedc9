#pragma once
/// Reads a finite decimal number written whole, as the command line and input scripts give them:
/// "0.5", "-2", ".25", "1e3", "1E-3". No spaces, no leading "+", no hexadecimal, no "inf" or
/// "nan", nothing after the number; a number too large or too small for a double is refused.
/// The same on every system (the web build's C++ library has no std::from_chars for doubles, nor
/// std::to_chars for floats).
#include <string>
#include <string_view>

namespace platform {

bool ParseFiniteDouble(std::string_view text, double& out);

/// The shortest text that reads back as exactly `value`, as std::to_chars writes it: fixed or
/// scientific notation, whichever is shorter (fixed on a tie): "3", "8.4", "0.001", "1e+10".
std::string ShortestText(float value);

}  // namespace platform
