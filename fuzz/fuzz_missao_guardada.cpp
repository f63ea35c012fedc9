// The stored mission is outside input: any bytes must read as a mission or as a refusal with a
// reason, never crash; a mission that was read is one the game could have written, is written
// back to the same mission, and counts any event without overflowing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "missions/MissaoGuardada.h"
#include "missions/RegistroMissao.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view texto(reinterpret_cast<const char*>(data), size);
    LeituraMissaoGuardada lida = LeMissaoGuardada(texto);
    if (!lida.missao) {
        if (lida.erro.empty()) std::abort();
        return 0;
    }
    ControleMissoesMissao m = *lida.missao;
    if (!IsTipoDeMissao(m.tipo) || m.objetivo < 1 || m.pontuacao < 0 ||
        (m.IsConcluido() && !m.IsAtivo()))
        std::abort();
    if (LeMissaoGuardada(EscreveMissaoGuardada(m)).missao != m) std::abort();
    const auto tipo = static_cast<ControleMissoesTipoMissao>(m.tipo);
    for (int pontos : {1, INT32_MAX, INT32_MAX})
        (void)m.PontuaEChecaVitoria(tipo, pontos, m.tipoDeLixoObjetivo, false);
    return 0;
}
