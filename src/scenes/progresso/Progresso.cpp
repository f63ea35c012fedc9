#include "scenes/progresso/Progresso.h"

#include "licoes/FatosDoLixo.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/ValoresCena.h"
#include "scenes/comum/MontaLicoes.h"
#include "scenes/comum/Telas.h"
#include "scenes/progresso/ProgressoPartes.h"
#include "screen/MontaTela.h"

using namespace platform;

namespace {

void MontaTitulo(SceneObject& canvas, const JsonValue& v) {
    const Vec2 tamanho{560, 96};
    auto& faixa = licoes::Peca(canvas, "Titulo", {0.5f, 1}, {0, -66}, tamanho);
    licoes::Caixa(licoes::Peca(faixa, "Sombra", {0.5f, 0.5f}, {0, -6}, tamanho),
                  Color{0, 0, 0, 0.2f}, tamanho.y / 2);
    licoes::Caixa(licoes::Peca(faixa, "Fundo", {0.5f, 0.5f}, {0, 0}, tamanho),
                  Color::Rgb(67, 160, 71), tamanho.y / 2);
    licoes::Figura(faixa, "icone", "svg/ui_icone_progresso.svg", {0, 0.5f}, {62, 2}, 62);
    auto& t = licoes::Rotulo(faixa, "texto", {0.5f, 0.5f}, {36, 2}, {440, 90},
                             v["titulo"].AsString(), v["tamanhoTitulo"].AsFloat(), Color::White());
    t.shadow = {true, Color{0, 0, 0, 0.3f}, {0, -4}};
}

void Monta(Scene& cena) {
    BuildTela(cena);
    const JsonValue valores = LeValoresCena("licoes.json");
    const JsonValue& v = valores["progresso"];
    telas::Camadas();
    telas::BuildCamera(cena);
    telas::BuildPersistente(cena);
    telas::BuildSoundManager(cena);
    auto& canvas = telas::BuildCanvas(cena);
    // A soft veil over the place behind, so the charts read.
    licoes::Caixa(licoes::Peca(canvas, "Veu", {0.5f, 0.5f}, {0, 0}, {0, 0}),
                  Color{0.1f, 0.2f, 0.35f, 0.3f}, 0)
        .Obj()
        .Get<UiRect>()
        ->Stretch();
    MontaTitulo(canvas, v);
    // The reference area (1280 x 800) always fits; the halves keep to it on wider screens.
    auto& meio = licoes::Peca(canvas, "Paineis", {0.5f, 0.5f}, {0, 0}, {1280, 800});
    MontaGraficos(meio, {0, 136}, {1236, 296}, v);
    MontaConfusoes(meio, {0, -210}, {1236, 356}, *FatosDoLixo::DoJogo(), v);
    telas::BuildBotaoSom(canvas, {1, 1});
    telas::BuildBotaoVoltar(cena, canvas, telas::MENU);
    telas::BuildCortina(cena);
}

}  // namespace

void RegisterProgresso(Engine& engine) {
    engine.RegisterScene(telas::PROGRESSO, Monta);
}
