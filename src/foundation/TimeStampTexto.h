#pragma once
/// The stored text of a timestamp: the decimal form of the date-time's 64-bit stored form
/// ("-" first when negative, as every local time is); "0" means no time. Reading treats the
/// text as outside input and says what it found rather than guessing.
#include <string>
#include <string_view>

#include "platform/clock/DateTime.h"

struct LeituraTimeStamp {
    enum class Resultado {
        SemTempo,    // "0": no time stored
        Tempo,       // a date-time, in `tempo`
        NaoNumero,   // not a decimal 64-bit number
        ForaDeFaixa  // a number, but no representable date-time
    };
    Resultado resultado = Resultado::SemTempo;
    platform::DateTime tempo;
};

std::string EscreveTimeStamp(const platform::DateTime& tempo);
LeituraTimeStamp LeTimeStamp(std::string_view texto);
