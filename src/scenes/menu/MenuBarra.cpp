// The menu's buttons: the coin counter, the shop, roster and progress buttons in a column on the
// right, and back with the sound switch in the top-left corner.
#include "menu/AcaoBotao.h"
#include "menu/SceneTransaction.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "scenes/comum/Interface.h"
#include "scenes/comum/Telas.h"
#include "scenes/menu/MenuPartes.h"

using namespace interface;
using platform::Scene;
using platform::SceneObject;

namespace menu {

namespace {

/// The balance: a coin and the number on a dark pill ("lib_PontosTotal/Texto").
void Moedas(Scene& cena, SceneObject& canvas) {
    auto& contador = Elemento(cena, "lib_PontosTotal", canvas, {-150, -66}, {250, 86}, {1, 1});
    Caixa(contador, Cor("#5d4037", 0.88f), 43);
    Imagem(cena, "Moeda", contador, "svg/ui_moeda.svg", {-82, 0}, {74, 74});
    auto& texto = Texto(cena, "Texto", contador, {42, 0}, {150, 74}, "0", 50, Cor("#ffd54f"),
                        platform::TextAlign::MiddleLeft);
    texto.outline = {true, Cor("#3e2723"), 4};
}

/// A door to another screen, shown only when that screen exists in this build.
void Porta(Scene& cena, SceneObject& canvas, const DesenhoBotao& d, const char* cena_,
           platform::Animator& cortina) {
    auto& porta = NovoBotao<SceneTransaction>(cena, canvas, d);
    porta.goToScene = cena_;
    porta.animator = &cortina;
    porta.triggerName = "gatilho_carregando";
    if (!platform::Engine::Current().HasScene(cena_)) porta.Obj().SetActive(false);
}

}  // namespace

void BuildPortas(Scene& cena, SceneObject& canvas, const platform::JsonValue& v,
                 platform::Animator& cortina) {
    const auto& cores = telas::Valores()["cores"];
    const auto& b = v["botoes"];
    Moedas(cena, canvas);

    DesenhoBotao loja{
        "BotaoLoja", "svg/ui_icone_loja.svg", b["loja"].AsString(), {-100, 190}, {1, 0.5f}};
    loja.cor = Cor(cores["laranja"].AsString().c_str());
    NovoBotao<AcaoBotao>(cena, canvas, loja).nomeBotao = AcaoBotaoNomes::LOJA;

    DesenhoBotao turma{
        "BotaoTurma", "svg/ui_icone_turma.svg", b["turma"].AsString(), {-100, 10}, {1, 0.5f}};
    turma.cor = Cor(cores["roxo"].AsString().c_str());
    Porta(cena, canvas, turma, telas::TURMA, cortina);

    DesenhoBotao progresso{"BotaoProgresso",
                           "svg/ui_icone_progresso.svg",
                           b["progresso"].AsString(),
                           {-100, -170},
                           {1, 0.5f}};
    progresso.cor = Cor(cores["verde"].AsString().c_str());
    Porta(cena, canvas, progresso, telas::PROGRESSO, cortina);
}

AcaoBotao& BuildVoltar(Scene& cena, SceneObject& canvas) {
    AcaoBotao& voltar = telas::BuildBotaoVoltar(cena, canvas, telas::ABERTURA);
    telas::BuildBotaoSom(canvas, {0, 1}, 124);
    return voltar;
}

}  // namespace menu
