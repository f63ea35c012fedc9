#include "foundation/TimeStampTexto.h"

#include <charconv>
#include <cstdint>

std::string EscreveTimeStamp(const platform::DateTime& tempo) {
    return std::to_string(tempo.ToBinary());
}

LeituraTimeStamp LeTimeStamp(std::string_view texto) {
    using R = LeituraTimeStamp::Resultado;
    // Spaces around the number and a leading "+" are tolerated, as a hand-edited file may have
    // them; anything else that is not part of the number is refused.
    auto espaco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!texto.empty() && espaco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && espaco(texto.back())) texto.remove_suffix(1);
    if (texto.size() > 1 && texto.front() == '+' && texto[1] != '-') texto.remove_prefix(1);
    int64_t numero = 0;
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
        return {R::NaoNumero, {}};
    if (numero == 0) return {R::SemTempo, {}};
    auto tempo = platform::DateTime::FromBinary(numero);
    if (!tempo) return {R::ForaDeFaixa, {}};
    return {R::Tempo, *tempo};
}
