// The match's scene values as arbitrary bytes, read as the scene build reads them: the values
// are accepted within their documented ranges and handed to the driver, or refused with
// JsonError; never a crash, a hang or a number outside its range reaching the match. The ranges
// are the game's own table: run it with LNL_ASSETS naming a built asset folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "match/GameManager.h"
#include "scenes/ValoresCena.h"
#include "scenes/jogo/JogoValores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view texto(reinterpret_cast<const char*>(data), size);
    try {
        const auto valores = platform::JsonValue::Parse(texto, "jogo.json");
        FaixasDaCena("jogo.json").Check(valores);
        GameManager gm;
        AplicaValoresPartida(gm, valores);
        (void)LeVistas(valores);
        if (gm.tempoDeJogo < 5 || gm.tempoDeJogo > 900 || gm.lixosPorDisparoN7 > 30)
            __builtin_trap();
    } catch (const platform::JsonError&) {
    }
    return 0;
}
