#include "scenes/jogo/JogoPlacar.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "toolkit/MontaNotificacoes.h"
#include "toolkit/NotificacoesGenericas.h"

using platform::Color;
using platform::Vec2;

namespace {

platform::SceneObject& Filho(platform::SceneObject& pai, const char* nome) {
    return platform::Engine::Current().Create(nome, &pai);
}

}  // namespace

platform::UiText& BuildPlacar(platform::SceneObject& canvas, const platform::JsonValue& valores) {
    const auto& v = valores["placar"];
    const float largura = v["largura"].AsFloat();
    const float altura = v["altura"].AsFloat();
    const float margem = v["margem"].AsFloat();

    auto& painel = Filho(canvas, "Placar");
    painel.Add<platform::UiRect>().Set({0, 1}, {0, 1}, {0, 1}, {largura, altura});
    painel.localPosition = {margem, -margem, 0};
    // Opaque, on a soft shadow: a white cloud of the scenery behind it must not show through
    // or blend into its edge.
    auto& sombra = Filho(painel, "Sombra");
    sombra.Add<platform::UiRect>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {6, 6});
    sombra.localPosition = {0, -4, 0};
    sombra.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.color = Color::Rgb(40, 52, 90, 70);
        i.cornerRadius = altura * 0.5f + 3;
        i.raycastTarget = false;
    });
    auto& fundo = Filho(painel, "Fundo");
    fundo.Add<platform::UiRect>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    fundo.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.color = Color::White();
        i.cornerRadius = altura * 0.5f;
        i.raycastTarget = false;
    });

    auto& estrela = Filho(painel, "Estrela");
    estrela.Add<platform::UiRect>().Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                                        {altura * 0.8f, altura * 0.8f});
    estrela.localPosition = {altura * 0.15f, 0, 0};
    estrela.Add<platform::UiImage>([](platform::UiImage& i) {
        i.sprite = platform::Sprite("svg/ui_estrela.svg");
        i.preserveAspect = true;
        i.raycastTarget = false;
    });

    auto& numero = Filho(painel, "Pontos");
    numero.Add<platform::UiRect>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-altura, 0});
    numero.localPosition = {altura * 0.45f, 0, 0};
    return numero.Add<platform::UiText>([&](platform::UiText& t) {
        t.text = "0";
        t.fontSize = v["tamanhoTexto"].AsFloat();
        t.bold = true;
        t.color = Color::Rgb(40, 52, 90);
        t.alignment = platform::TextAlign::MiddleCenter;
        t.wrap = false;
    });
}

platform::SceneObject& BuildAvisoMissao(platform::SceneObject& canvas) {
    return BuildAvisoDeCima(canvas, "AvisoMissao", "emoji/trophy.svg").Obj();
}
