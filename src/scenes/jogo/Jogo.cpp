#include "scenes/jogo/Jogo.h"

#include "match/AvisosPartida.h"
#include "match/GameManager.h"
#include "match/Pontuacao.h"
#include "match/ProgressBar.h"
#include "menu/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AssetPath.h"
#include "platform/render/Canvas.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/UiText.h"
#include "scenes/Cenas.h"
#include "scenes/comum/Telas.h"
#include "scenes/jogo/JogoAvisos.h"
#include "scenes/jogo/JogoBarraDeTempo.h"
#include "scenes/jogo/JogoCamera.h"
#include "scenes/jogo/JogoCenario.h"
#include "scenes/jogo/JogoLicoes.h"
#include "scenes/jogo/JogoPartida.h"
#include "scenes/jogo/JogoPausa.h"
#include "scenes/jogo/JogoPersonagens.h"
#include "scenes/jogo/JogoPlacar.h"
#include "scenes/jogo/JogoPoderes.h"
#include "scenes/jogo/JogoRabiscos.h"
#include "scenes/jogo/JogoResultados.h"
#include "scenes/jogo/JogoTutorial.h"
#include "scenes/jogo/JogoValores.h"
#include "scenes/turma/TurmaValores.h"
#include "screen/MontaTela.h"
#include "stage/Personagens.h"
#include "stage/Rabiscos.h"
#include "toolkit/MontaNotificacoes.h"
#include "toolkit/SomDaCena.h"

using platform::Vec2;

namespace {

// Flying items ("OnMoving") pass in front of the characters and their baskets.
void CamadasDoJogo() {
    platform::SortingLayers::SetNames(
        {"Fundo", "Default", "Lixo", "Personagens", "OnMoving", "Frente", "UI"});
}

void ConstroiJogo(platform::Scene& scene) {
    BuildTela(scene);
    const auto valores = LeValoresJogo(platform::AssetPath("scenes/jogo.json"));
    CamadasDoJogo();
    const VistasPartida vistas = LeVistas(valores);
    const Vec2 tela = platform::Engine::Current().ScreenSize();
    const Vec2 tamanho{2 * vistas.tamanho * tela.x / tela.y, 2 * vistas.tamanho};
    BuildSoundManager(scene);
    // The backgrounds of the screens around the match, hidden here; built in the match too so
    // that a game opened straight on a match still finds the place just played on its map.
    telas::BuildPersistente(scene);
    // The roster's friend plays along: it scores at the end of the match, told by the notices.
    BuildConfigTurma(scene);
    BuildNotificacoes(scene);
    BuildCameraDoJogo(scene,
                      {vistas.cima, vistas.centro, vistas.baixo, vistas.tamanho, vistas.duracao});
    // Opened with nothing chosen (straight from the command line), the match is at place 0.
    if (!GameSetup::Instance()) GameSetup::SelecionaLugar(0);
    const int lugar = GameSetup::Instance()->CenarioId();
    BuildCenario(scene, lugar, vistas.cima.y + vistas.tamanho, vistas.baixo.y - vistas.tamanho,
                 tamanho.x);
    BuildNuvens(scene, lugar, valores);

    // The basket areas first (the characters stand at them), then the characters and the
    // trail, which must be ready when the driver selects the characters at its creation.
    const PecasPartida pecas = BuildPecasPartida(scene, valores, vistas.centro, tamanho);
    auto& personagens = BuildPersonagens(scene, vistas.centro, tamanho);
    auto& rabisco = BuildRabiscos(scene);
    GameManager& gm = BuildGameManager(scene, valores, pecas);
    AddLixoResources(gm.Obj());
    gm.personagens = &personagens;
    gm.rabisco = &rabisco;

    auto& canvas = scene.Create("MainCanvas");
    canvas.Add<platform::Canvas>();
    gm.placar = &BuildPlacar(canvas, valores);
    gm.BarraDeTempo = &BuildBarraDeTempo(scene, canvas);
    BuildPoderesAtivos(scene, canvas);
    gm.pontuacao = &BuildResultados(scene, canvas).Obj();
    BuildLicoes(scene, canvas, *gm.pontuacao);
    gm.avisos = &BuildAvisos(scene, tamanho.y);
    // After the results, so that a mission completed by the match's end shows in front of them.
    gm.notificacoes = &BuildAvisoMissao(canvas);
    // Last on the canvas: the pause covers everything, the results and notices too.
    BuildPausa(scene, canvas, gm, CenaDoMapa());

    BuildTutorial(scene, gm.Obj(), vistas.centro, tamanho);
}

}  // namespace

void RegisterJogo(platform::Engine& engine) {
    engine.RegisterScene("Jogo", ConstroiJogo);
}
