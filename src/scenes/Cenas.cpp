#include "scenes/Cenas.h"

#include "menu/GameSetup.h"
#include "scenes/abertura/Abertura.h"
#include "scenes/ajustes/TelaAjustes.h"
#include "scenes/comum/Telas.h"
#include "scenes/creditos/Creditos.h"
#include "scenes/erro/Erro.h"
#include "scenes/historia/Historia.h"
#include "scenes/jogo/Jogo.h"
#include "scenes/menu/Menu.h"
#include "scenes/progresso/Progresso.h"
#include "scenes/turma/Turma.h"
#include "scenes/vitrine/Vitrine.h"
#include "scenes/vitrine/VitrineLoja.h"
#include "scenes/vitrine/VitrineMissao.h"
#include "scenes/vitrine/VitrineResultados.h"
#include "scenes/vitrine_avisos/VitrineAvisos.h"

void RegistraCenas(platform::Engine& engine) {
    RegisterAbertura(engine);
    RegisterHistoria(engine);
    RegisterMenu(engine);
    RegisterJogo(engine);
    RegisterTurma(engine);
    RegisterErro(engine);
    RegisterAjustes(engine);
    RegisterCreditos(engine);
    RegisterProgresso(engine);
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

std::string CenaInicial() {
    return telas::ABERTURA;
}

std::string CenaDoMapa() {
    return telas::MENU;
}

void EscolheLugar(int lugar) {
    GameSetup::SelecionaLugar(lugar);
}
