// Stored timestamp texts are outside input: any bytes must read as a time, as "no time" or as a
// refusal, never crash, and a time that was read must be written back to the same instant.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/TimeStampTexto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view texto(reinterpret_cast<const char*>(data), size);
    LeituraTimeStamp lido = LeTimeStamp(texto);
    if (lido.resultado != LeituraTimeStamp::Resultado::Tempo) return 0;
    const platform::DateTime& t = lido.tempo;
    (void)t.ToString();
    LeituraTimeStamp outra = LeTimeStamp(EscreveTimeStamp(t));
    if (outra.resultado != LeituraTimeStamp::Resultado::Tempo ||
        outra.tempo.UtcTicks() != t.UtcTicks() || outra.tempo.LocalTicks() != t.LocalTicks())
        __builtin_trap();
    return 0;
}
