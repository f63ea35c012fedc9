// The catalogue's record format: any text must read as a mission or as a refusal with a reason,
// never crash, and a record that was read is written back to a record of the same mission.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "missions/RegistroMissao.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view registro(reinterpret_cast<const char*>(data), size);
    LeituraRegistroMissao lido = LeRegistroMissao(registro);
    if (!lido.missao) {
        if (lido.erro.empty()) std::abort();
        return 0;
    }
    const ControleMissoesMissao& m = *lido.missao;
    if (!IsTipoDeMissao(m.tipo) || m.objetivo < 1 || m.premio < 0 || m.IsAtivo()) std::abort();
    if (LeRegistroMissao(EscreveRegistroMissao(m)).missao != m) std::abort();
    return 0;
}
