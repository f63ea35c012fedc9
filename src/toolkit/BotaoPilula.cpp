#include "toolkit/BotaoPilula.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "toolkit/AreaDeToqueMinima.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

SceneObject& BuildBotaoPilula(SceneObject& pai, const std::string& nome, const std::string& rotulo,
                              Color cor, const std::string& icone, Vec2 tamanho, Vec2 onde,
                              float tamanhoTexto) {
    auto& engine = platform::Engine::Current();
    auto& botao = engine.Create(nome, &pai);
    botao.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, tamanho);
    botao.localPosition = {onde.x, onde.y, 0};
    botao.Add<AreaDeToqueMinima>().tamanhoDesenhado = tamanho;
    botao.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.sprite = platform::Sprite("svg/ui_botao_pilula.svg");
        i.color = cor;
    });

    // The icon sits in the pill's rounded left end, the word takes the rest.
    const float lado = tamanho.y * 0.56f;
    auto& figura = engine.Create("icone", &botao);
    figura.Add<platform::UiRect>().Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {lado, lado});
    figura.localPosition = {tamanho.y * 0.55f, 0, 0};
    figura.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.sprite = platform::Sprite(icone);
        i.preserveAspect = true;
        i.raycastTarget = false;
    });

    auto& texto = engine.Create("rotulo", &botao);
    const float inicio = tamanho.y * 1.f / tamanho.x;
    texto.Add<platform::UiRect>().Set({inicio, 0}, {1, 1}, {0.5f, 0.5f}, {-tamanho.y * 0.2f, 0});
    texto.localPosition = {-tamanho.y * 0.1f, 4, 0};
    texto.Add<platform::UiText>([&](platform::UiText& t) {
        t.text = rotulo;
        t.fontSize = tamanhoTexto > 0 ? tamanhoTexto : tamanho.y * 0.46f;
        t.bold = true;
        t.color = Color::White();
        t.shadow = {true, Color(0.06f, 0.12f, 0.23f, 0.35f), {0, -3}};
    });
    return botao;
}
