#include "scenes/Cenas.h"

#include "menu/GameSetup.h"
#include "scenes/Jogo.h"
#include "scenes/Vitrine.h"
#include "scenes/VitrineResultados.h"

void RegistraCenas(platform::Engine& engine) {
    RegisterJogo(engine);
    // Showcases of what the engine and the results panel draw, for captures and checks.
    RegisterVitrine(engine);
    RegisterVitrineResultados(engine);
}

// Until the map exists, the game opens straight on a match at the first place.
std::string CenaInicial() { return "Jogo"; }

void EscolheLugar(int lugar) { GameSetup::SelecionaLugar(lugar); }
