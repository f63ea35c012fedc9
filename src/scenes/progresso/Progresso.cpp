#include "scenes/progresso/Progresso.h"

#include "licoes/FatosDoLixo.h"
#include "licoes/MontaLicoes.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BackKey.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/Cenas.h"
#include "scenes/ValoresCena.h"
#include "scenes/progresso/ProgressoPartes.h"
#include "toolkit/AreaDeToqueMinima.h"
#include "toolkit/SomClique.h"
#include "toolkit/SomDaCena.h"

using namespace platform;

namespace {

std::string& CenaAnterior() {
    static std::string cena;
    return cena;
}

void Volta() {
    Engine::Current().LoadScene(CenaAntesDoProgresso());
}

class VoltaDoProgresso : public SomClique {
  public:
    void ActionFinishClique() override {
        Volta();
        isBloqueado = false;
    }
    LNL_CLONEABLE(VoltaDoProgresso)
};

// The phone's back key does what the back button does, unless a button is mid-click.
class TeclaVoltar : public Component {
  public:
    void Update() override {
        if (BackKey::PressedThisFrame() && !AbstractCliqueBounce::isBloqueado) Volta();
    }
    LNL_CLONEABLE(TeclaVoltar)
};

constexpr float kBotao = 104;

void MontaVoltar(SceneObject& canvas) {
    auto& botao = licoes::Peca(canvas, "BotaoVoltar", {0, 1}, {24 + kBotao / 2, -24 - kBotao / 2},
                               {kBotao, kBotao});
    auto& fundo = botao.Add<UiImage>();
    fundo.sprite = Sprite("svg/ui_botao_redondo.svg");
    fundo.preserveAspect = true;
    fundo.color = Color::Rgb(46, 134, 222);
    botao.Add<VoltaDoProgresso>().boing = SoundLibrary::Shared().Get(sounds::kClick);
    botao.Add<AreaDeToqueMinima>().tamanhoDesenhado = {kBotao, kBotao};
    licoes::Figura(botao, "icone", "svg/ui_icone_voltar.svg", {0.5f, 0.5f}, {0, 3}, kBotao * 0.53f);
}

void MontaTitulo(SceneObject& canvas, const JsonValue& v) {
    auto& faixa = licoes::Peca(canvas, "Titulo", {0.5f, 1}, {0, -66}, {560, 96});
    licoes::Caixa(licoes::Peca(faixa, "Sombra", {0.5f, 0.5f}, {0, -6}, {560, 96}),
                  Color{0, 0, 0, 0.2f}, 48);
    licoes::Caixa(licoes::Peca(faixa, "Fundo", {0.5f, 0.5f}, {0, 0}, {560, 96}),
                  Color::Rgb(67, 160, 71), 48);
    licoes::Figura(faixa, "icone", "svg/ui_icone_progresso.svg", {0, 0.5f}, {62, 2}, 62);
    auto& t = licoes::Rotulo(faixa, "texto", {0.5f, 0.5f}, {36, 2}, {440, 90},
                             v["titulo"].AsString(), v["tamanhoTitulo"].AsFloat(), Color::White());
    t.shadow = {true, Color{0, 0, 0, 0.3f}, {0, -4}};
}

void Monta(Scene& cena) {
    const JsonValue valores = LeValoresCena("licoes.json");
    const JsonValue& v = valores["progresso"];
    BuildSoundManager(cena);
    auto& camera = cena.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.localPosition = {0, 0, -10};
    auto& c = camera.Add<Camera>();
    c.orthographicSize = 5;
    c.backgroundColor = Color::Rgb(129, 199, 245);
    cena.Create("Voltar").Add<TeclaVoltar>();

    auto& canvas = cena.Create("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.Add<Canvas>();
    MontaTitulo(canvas, v);
    MontaVoltar(canvas);
    BuildBotaoSom(canvas, {1, 1});

    // The reference area (1280 x 800) always fits; the halves keep to it on wider screens.
    auto& meio = licoes::Peca(canvas, "Paineis", {0.5f, 0.5f}, {0, 0}, {1280, 800});
    MontaGraficos(meio, {0, 136}, {1236, 296}, v);
    MontaConfusoes(meio, {0, -210}, {1236, 356}, *FatosDoLixo::DoJogo(), v);
}

}  // namespace

std::string CenaAntesDoProgresso() {
    return CenaAnterior().empty() ? CenaInicial() : CenaAnterior();
}

void RegisterProgresso(Engine& engine) {
    engine.RegisterScene(kCenaProgresso, Monta);
    engine.OnSceneLoaded([](const std::string& nome) {
        if (nome != kCenaProgresso) CenaAnterior() = nome;
    });
}
