#include "scenes/erro/Erro.h"

#include <string>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/Cenas.h"
#include "screen/LetraMinima.h"
#include "screen/MontaTela.h"
#include "toolkit/AreaDeToqueMinima.h"
#include "toolkit/SomClique.h"
#include "toolkit/SomDaCena.h"

using namespace platform;

namespace {

// Goes back to the opening screen: a scene that failed once may build the next time (a file
// mended, a store fixed), and the child is never stuck on this card.
class VoltaAoInicio : public SomClique {
  public:
    void ActionFinishClique() override {
        Engine::Current().LoadScene(CenaInicial());
        isBloqueado = false;
    }
    LNL_CLONEABLE(VoltaAoInicio)
};

SceneObject& Elemento(Scene& cena, const char* nome, SceneObject& pai, Vec2 ancora, Vec2 posicao,
                      Vec2 tamanho) {
    auto& o = cena.Create(nome, &pai);
    o.Add<UiRect>().Set(ancora, ancora, {0.5f, 0.5f}, tamanho);
    o.localPosition = {posicao.x, posicao.y};
    return o;
}

UiText& Texto(SceneObject& o, std::string texto, float tamanho, Color cor) {
    auto& t = o.Add<UiText>();
    t.text = std::move(texto);
    t.fontSize = Legivel(tamanho);
    t.color = cor;
    t.alignment = TextAlign::MiddleCenter;
    t.richText = false;  // the message is the program's, not markup of ours
    return t;
}

void MontaBotao(Scene& cena, SceneObject& cartao) {
    auto& botao = Elemento(cena, "Botao_inicio", cartao, {0.5f, 0}, {0, 90}, {460, 104});
    auto& pilula = botao.Add<UiImage>();
    pilula.sprite = Sprite("svg/ui_botao_pilula.svg");
    pilula.color = Color::Rgb(67, 160, 71);
    botao.Add<VoltaAoInicio>().boing = SoundLibrary::Shared().Get(sounds::kClick);
    auto& area = Elemento(cena, "area", botao, {0.5f, 0.5f}, {0, 0}, {460, 104});
    area.Add<UiImage>().color = Color::Clear();
    area.Add<AreaDeToqueMinima>().tamanhoDesenhado = {460, 104};
    auto& icone = Elemento(cena, "icone", botao, {0, 0.5f}, {66, 4}, {58, 58});
    icone.Add<UiImage>().sprite = Sprite("svg/ui_icone_casa.svg");
    icone.Get<UiImage>()->raycastTarget = false;
    auto& rotulo = Elemento(cena, "rotulo", botao, {0.5f, 0.5f}, {34, 6}, {340, 80});
    auto& t = Texto(rotulo, "Voltar ao início", 40, Color::White());
    t.bold = true;
    t.raycastTarget = false;
}

void Monta(Scene& cena) {
    BuildTela(cena);
    BuildSoundManager(cena, "");  // no music over bad news
    auto& camera = cena.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.localPosition = {0, 0, -10};
    auto& c = camera.Add<Camera>();
    c.orthographicSize = 5;
    c.backgroundColor = Color::Rgb(135, 206, 235);

    auto& canvas = cena.Create("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.Add<Canvas>();
    auto& cartao = Elemento(cena, "cartao", canvas, {0.5f, 0.5f}, {0, 0}, {900, 560});
    auto& fundo = cartao.Add<UiImage>();
    fundo.color = Color::Rgb(255, 255, 255, 245);
    fundo.cornerRadius = 44;

    auto& titulo = Elemento(cena, "titulo", cartao, {0.5f, 1}, {0, -90}, {820, 100});
    auto& t = Texto(titulo, "Ops! Algo deu errado.", 64, Color::Rgb(38, 50, 56));
    t.bold = true;
    auto& pedido = Elemento(cena, "pedido", cartao, {0.5f, 1}, {0, -180}, {800, 70});
    Texto(pedido, "Volte ao início e tente de novo.", 36, Color::Rgb(69, 90, 100));

    const Engine::BuildFailure& falha = Engine::Current().LastBuildFailure();
    auto& detalhe = Elemento(cena, "detalhe", cartao, {0.5f, 0.5f}, {0, -20}, {800, 120});
    Texto(detalhe, "(" + falha.scene + ") " + falha.message, 20, Color::Rgb(120, 132, 140));
    MontaBotao(cena, cartao);
}

}  // namespace

void RegisterErro(Engine& engine) {
    engine.RegisterScene(kCenaErro, Monta);
}
