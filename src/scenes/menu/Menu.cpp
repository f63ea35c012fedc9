#include "scenes/menu/Menu.h"

#include "decor/MontaPassaros.h"
#include "menu/AcaoBotao.h"
#include "menu/AnimacoesMenu.h"
#include "menu/GameSetup.h"
#include "menu/HistoriaInicial.h"
#include "menu/Ponteiro.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "scenes/comum/Telas.h"
#include "scenes/menu/MenuMissao.h"
#include "scenes/menu/MenuPartes.h"
#include "screen/MontaTela.h"

namespace {

void ConstroiMenu(platform::Scene& cena) {
    BuildTela(cena);
    const auto& v = telas::Valores()["menu"];
    // Reaching the map is the end of the first story: from now on play goes straight here.
    HistoriaInicial::MarcaVista();
    telas::Camadas();
    telas::BuildCamera(cena);
    telas::BuildPersistente(cena);
    telas::BuildSoundManager(cena);
    auto& canvas = telas::BuildCanvas(cena);

    auto& diretor = cena.Create("AnimacoesMenu");
    diretor.Add<platform::SoundPlayer>();
    auto& menu = diretor.Add<AnimacoesMenu>();

    menu.ponteiroQuinzo = &menu::BuildMapa(cena, v, menu);
    // Now and then a bird crosses the map, over the land and under the buttons.
    Revoada passaros;
    passaros.camada = "Frente";
    BuildPassaros(cena, passaros);
    auto& cortina = telas::BuildCortina(cena);
    menu.carregando = &cortina;
    // Back to front on the canvas: the doors and the mission band, the shop over them, and back
    // and the sound switch over the shop (back is how the shop closes).
    menu::BuildPortas(cena, canvas, v, cortina);
    BuildTarjetaMissao(cena, canvas);
    menu.loja = &menu::BuildPainelLoja(cena, canvas);
    menu::BuildVoltar(cena, canvas);
    // The record comes after the coin counter it shows the balance in.
    cena.Create("GameSetup").Add<GameSetup>();
}

}  // namespace

void RegisterMenu(platform::Engine& engine) {
    engine.RegisterScene(telas::MENU, ConstroiMenu);
}
