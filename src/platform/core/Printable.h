#pragma once
/// Outside text made safe to print on a terminal: control bytes and bytes that are not UTF-8
/// become \xNN, so a garbage line in a message can neither move the cursor nor break the
/// terminal, while "Tempo acabou!" and its accents stay as they are. Long texts are cut.
#include <string>
#include <string_view>

namespace platform {

std::string Printable(std::string_view text, size_t maxBytes = 120);
/// A number as a person writes it in a message: "5", "0.0166667", "1e+300".
std::string ShortNumber(double value);

}  // namespace platform
