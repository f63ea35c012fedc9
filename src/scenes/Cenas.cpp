#include "scenes/Cenas.h"

#include "menu/GameSetup.h"
#include "scenes/ajustes/TelaAjustes.h"
#include "scenes/creditos/Creditos.h"
#include "scenes/erro/Erro.h"
#include "scenes/jogo/Jogo.h"
#include "scenes/vitrine/Vitrine.h"
#include "scenes/vitrine/VitrineLoja.h"
#include "scenes/vitrine/VitrineMissao.h"
#include "scenes/vitrine/VitrineResultados.h"
#include "scenes/vitrine_avisos/VitrineAvisos.h"

void RegistraCenas(platform::Engine& engine) {
    RegisterJogo(engine);
    RegisterErro(engine);
    RegisterAjustes(engine);
    RegisterCreditos(engine);
    // Showcases of what the engine and the results panel draw, for captures and checks.
    RegisterVitrine(engine);
    RegisterVitrineResultados(engine);
    RegisterVitrineMissao(engine);
    RegisterVitrineAvisos(engine);
    RegisterVitrineLoja(engine);
}

std::string CenaDeErro() {
    return kCenaErro;
}

std::vector<std::string> CenasDoRobo() {
    if (CenaInicial() == "Jogo") return {"Jogo"};
    return {"Jogo", CenaInicial()};
}

// Until the map exists, the game opens straight on a match at the first place.
std::string CenaInicial() {
    return "Jogo";
}

// Until the map exists, leaving a match starts the opening screen again.
std::string CenaDoMapa() {
    return CenaInicial();
}

void EscolheLugar(int lugar) {
    GameSetup::SelecionaLugar(lugar);
}
