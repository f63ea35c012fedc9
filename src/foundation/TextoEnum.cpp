#include "foundation/TextoEnum.h"

std::string ToLowerAscii(std::string_view texto) {
    std::string out(texto);
    // Only ASCII: accented letters of a UTF-8 text must come through byte for byte.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
