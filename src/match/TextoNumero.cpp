#include "match/TextoNumero.h"

#include <charconv>

std::string TextoNumero(float valor) {
    char buffer[32];
    auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor);
    if (erro != std::errc()) return std::to_string(valor);
    return std::string(buffer, fim);
}
