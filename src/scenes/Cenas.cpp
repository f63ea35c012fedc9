#include "scenes/Cenas.h"

#include "menu/GameSetup.h"
#include "scenes/Jogo.h"

void RegistraCenas(platform::Engine& engine) {
    RegisterJogo(engine);
}

// Until the map exists, the game opens straight on a match at the first place.
std::string CenaInicial() {
    return "Jogo";
}

void EscolheLugar(int lugar) {
    GameSetup::SelecionaLugar(lugar);
}
