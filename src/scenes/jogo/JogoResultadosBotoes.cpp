#include "scenes/jogo/JogoResultadosBotoes.h"

#include <memory>

#include "menu/AcaoBotao.h"
#include "menu/GameSetup.h"
#include "menu/SceneTransaction.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "scenes/comum/Interface.h"
#include "scenes/comum/Telas.h"

using namespace interface;
using platform::Vec2;

void BuildBotoesResultados(platform::Scene& cena, platform::SceneObject& botoes) {
    const auto& v = telas::Valores()["resultados"];
    const auto& cores = telas::Valores()["cores"];

    DesenhoBotao denovo{
        "BotaoJogarDeNovo", "svg/ui_icone_jogar.svg", v["jogarDeNovo"].AsString(), {-200, 0}};
    denovo.lado = 104;
    denovo.largura = 420;
    denovo.cor = Cor(cores["verde"].AsString().c_str());
    NovoBotao<SceneTransaction>(cena, botoes, denovo).goToScene = GameSetup::CENA_JOGO;

    DesenhoBotao mapa{"BotaoMapa", "svg/ui_icone_voltar.svg", v["mapa"].AsString(), {230, 0}};
    mapa.lado = 104;
    mapa.largura = 300;
    mapa.cor = Cor(cores["azul"].AsString().c_str());
    auto& voltar = NovoBotao<AcaoBotao>(cena, botoes, mapa);
    voltar.nomeBotao = AcaoBotaoNomes::VOLTAR;
    voltar.cenaNova = telas::MENU;

    // Hidden (no size, nothing to press) until the count-up is done, then a pop.
    const double em = v["aparecem"].AsNumber();
    auto aparece = std::make_shared<platform::AnimationClip>("aparece");
    aparece->ScaleXY("")
        .Key(0, Vec2{0, 0})
        .Key(em, Vec2{0, 0}, platform::Ease::Step)
        .Key(em + 0.25, Vec2{1.08f, 1.08f}, platform::Ease::EaseOut)
        .Key(em + 0.4, Vec2{1, 1}, platform::Ease::EaseInOut);
    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("aparece", aparece);
    botoes.Add<platform::Animator>().SetController(controle);
    // The back key of the match belongs to its pause, which presses this button once the
    // results show it (PausaDaPartida::botaoVoltar).
}
