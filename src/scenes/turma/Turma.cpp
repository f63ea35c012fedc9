#include "scenes/turma/Turma.h"
#include "scenes/comum/Telas.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "roster/PontosGalera.h"
#include "scenes/jogo/JogoCenario.h"
#include "scenes/turma/TiraDeCartoes.h"
#include "scenes/turma/TurmaCartao.h"
#include "scenes/turma/TurmaGrade.h"
#include "scenes/turma/TurmaPecas.h"
#include "scenes/turma/TurmaSons.h"
#include "scenes/turma/TurmaValores.h"
#include "screen/MontaTela.h"
#include "toolkit/SomDaCena.h"

using platform::Color;
using platform::JsonValue;
using platform::Scene;
using platform::SceneObject;
using platform::Vec2;
using namespace turma;

namespace {

constexpr float kTamanhoCamera = 5;

void MontaFundo(Scene& cena, const JsonValue& v) {
    auto& camera = cena.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.Add<platform::Camera>().orthographicSize = kTamanhoCamera;
    const Vec2 tela = platform::Engine::Current().ScreenSize();
    const float largura = 2 * kTamanhoCamera * tela.x / tela.y;
    BuildCenario(cena, v["cenario"].AsInt(), kTamanhoCamera, -kTamanhoCamera, largura);
}

void MontaTopo(SceneObject& canvas, const JsonValue& v) {
    auto& titulo = Texto(Elemento("Titulo", canvas, {0, -62}, {700, 100}, {0.5f, 1}),
                         v["titulo"].AsString(), v["fonteTitulo"].AsFloat(), Color::White());
    titulo.outline = {true, Cor("#2b3a55"), 6};
    titulo.shadow = {true, Color{0, 0, 0, 0.3f}, {0, -5}};

    // The group's stars, top right: what every friend's locked line counts towards.
    auto& galera = Elemento("PontosGalera", canvas, {-28, -30}, {300, 96}, {1, 1});
    Caixa(galera, Color{1, 1, 1, 0.94f}, 48);
    Imagem(Elemento("Estrela", galera, {-104, 4}, {62, 62}), "svg/ui_estrela.svg");
    Texto(Elemento("Texto", galera, {28, 14}, {210, 56}), "0", 44, Cor("#b07800"));
    Texto(Elemento("Legenda", galera, {28, -26}, {230, 30}), "estrelas da turma", 27,
          Cor("#6b7680"));
    galera.Add<PontosGalera>();
}

SceneObject& Seta(SceneObject& canvas, const char* nome, float ancoraX, float x, const char* svg,
                  int direcao, TiraDeCartoes& tira) {
    auto& seta = Elemento(nome, canvas, {x, -20}, {86, 86}, {ancoraX, 0.5f});
    Imagem(seta, "svg/ui_botao_redondo.svg").color = Cor("#1f8a41");
    seta.Get<platform::UiImage>()->raycastTarget = true;
    Imagem(Elemento("Icone", seta, {0, 0}, {48, 48}), svg);
    seta.Add<CliqueSetaTurma>([&](CliqueSetaTurma& c) {
        c.direcao = direcao;
        c.tira = &tira;
    });
    return seta;
}

void MontaTira(SceneObject& canvas, const ValoresTurma& turma, const JsonValue& v) {
    const auto& t = v["tira"];
    auto& linha = Elemento("Cartoes", canvas, {0, t["y"].AsFloat()}, {10, 10});
    for (const PersonagemDaTurma& p : turma.turma) BuildCartao(linha, p, v);
    auto& tira = linha.Add<TiraDeCartoes>([&](TiraDeCartoes& c) {
        c.larguraCartao = v["cartao"]["largura"].AsFloat();
        c.espaco = v["cartao"]["espaco"].AsFloat();
        c.margemLateral = t["margemLateral"].AsFloat();
        c.segundosDeslize = t["segundosDeslize"].AsFloat();
        c.arrastoMinimo = t["arrastoMinimo"].AsFloat();
    });
    tira.setaEsquerda = &Seta(canvas, "SetaEsquerda", 0, 18, "svg/ui_icone_seta_esq.svg", -1, tira);
    tira.setaDireita = &Seta(canvas, "SetaDireita", 1, -18, "svg/ui_icone_seta_dir.svg", 1, tira);
}

void ConstroiTurma(Scene& cena) {
    BuildTela(cena);
    const ValoresTurma& turma = ValoresDaTurma();
    const JsonValue& v = JsonDaTurma()["tela"];
    platform::SortingLayers::SetNames({"Fundo", "Default", "UI"});
    BuildSoundManager(cena);
    BuildConfigTurma(cena);
    MontaFundo(cena, v);

    auto& canvas = cena.Create("MainCanvas");
    canvas.Add<platform::Canvas>();
    // A soft veil over the place, so the cards stand out.
    auto& veu = Elemento("Veu", canvas, {0, 0}, {0, 0});
    veu.Get<platform::UiRect>()->Stretch();
    Caixa(veu, Color{0.1f, 0.2f, 0.35f, 0.28f}, 0);
    MontaTopo(canvas, v);
    MontaTira(canvas, turma, v);
    BuildGradeDePresentes(canvas, turma, v);
    BuildBotaoSom(canvas, {1, 0});
    telas::BuildBotaoVoltar(cena, canvas, telas::MENU);  // back to the map, also by the back key
}

}  // namespace

void RegisterTurma(platform::Engine& engine) {
    engine.RegisterScene("Turma", ConstroiTurma);
}
