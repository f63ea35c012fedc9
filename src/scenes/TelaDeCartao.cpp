#include "scenes/TelaDeCartao.h"

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/BackKey.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "toolkit/BotaoRedondo.h"
#include "toolkit/CliqueAcao.h"
#include "toolkit/SomDaCena.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace {

// The back key leaves the screen the way its back button does.
class VoltaComATecla : public platform::Component {
  public:
    std::string cena;
    void Update() override {
        if (platform::BackKey::PressedThisFrame()) platform::Engine::Current().LoadScene(cena);
    }
    LNL_CLONEABLE(VoltaComATecla)
};

void Imagem(SceneObject& o, Color cor, float raio) {
    o.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.color = cor;
        i.cornerRadius = raio;
        i.raycastTarget = false;
    });
}

SceneObject& Peca(SceneObject& pai, const char* nome, Vec2 de, Vec2 ate) {
    auto& o = platform::Engine::Current().Create(nome, &pai);
    o.Add<platform::UiRect>().Set(de, ate, {0.5f, 0.5f}, {0, 0});
    return o;
}

}  // namespace

Color CorDoTexto() {
    return Color::Rgb(40, 52, 90);
}

SceneObject& BuildTelaDeCartao(platform::Scene& cena, const std::string& titulo,
                               const std::string& icone, Vec2 tamanho,
                               const std::string& voltarPara) {
    BuildSoundManager(cena);
    auto& camera = cena.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.localPosition = {0, 0, -10};
    auto& c = camera.Add<platform::Camera>();
    c.orthographicSize = 5;
    c.backgroundColor = Color::Rgb(135, 206, 235);
    cena.Create("Tecla").Add<VoltaComATecla>().cena = voltarPara;

    auto& canvas = cena.Create("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.Add<platform::Canvas>();
    // A soft green hill along the bottom, so the sky is a place and not an empty screen.
    Imagem(Peca(canvas, "Morro", {-0.1f, -0.25f}, {1.1f, 0.22f}), Color::Rgb(126, 200, 104), 400);
    Imagem(Peca(canvas, "Grama", {-0.1f, -0.3f}, {1.1f, 0.12f}), Color::Rgb(96, 178, 80), 300);

    auto& cartao = cena.Create("Cartao", &canvas);
    cartao.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, tamanho);
    cartao.localPosition = {0, -14, 0};
    auto& sombra = Peca(cartao, "Sombra", {0, 0}, {1, 1});
    sombra.localPosition = {0, -10, 0};
    Imagem(sombra, Color(0.06f, 0.12f, 0.23f, 0.3f), 44);
    Imagem(Peca(cartao, "Face", {0, 0}, {1, 1}), Color::White(), 44);

    // The title in a band above the card's top edge, with its icon in a blue disc.
    const float faixa = 96;
    auto& cabeca = cena.Create("Cabecalho", &cartao);
    cabeca.Add<platform::UiRect>().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {520, faixa});
    cabeca.localPosition = {0, 0, 0};
    Imagem(cabeca, Color::Rgb(46, 134, 222), faixa / 2);
    auto& disco = Peca(cabeca, "icone", {0, 0.5f}, {0, 0.5f});
    disco.GetOrThrow<platform::UiRect>().size = {faixa * 0.62f, faixa * 0.62f};
    disco.localPosition = {faixa * 0.6f, 2, 0};
    disco.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.sprite = platform::Sprite(icone);
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    auto& texto = Peca(cabeca, "Titulo", {0.2f, 0}, {0.95f, 1});
    texto.localPosition = {0, 3, 0};
    texto.Add<platform::UiText>([&](platform::UiText& t) {
        t.text = titulo;
        t.fontSize = 58;
        t.bold = true;
        t.color = Color::White();
        t.shadow = {true, Color(0.06f, 0.12f, 0.23f, 0.35f), {0, -3}};
    });

    auto& voltar = BuildBotaoRedondo(canvas, "BotaoVoltar", {0, 1}, 24, "svg/ui_icone_voltar.svg");
    auto& acao = voltar.Add<CliqueAcao>();
    acao.boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
    acao.aoTerminar = [voltarPara] { platform::Engine::Current().LoadScene(voltarPara); };
    return cartao;
}
