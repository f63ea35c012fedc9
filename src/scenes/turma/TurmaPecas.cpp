#include "scenes/turma/TurmaPecas.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "screen/LetraMinima.h"
#include "toolkit/Util.h"

namespace turma {

platform::SceneObject& Elemento(const char* nome, platform::SceneObject& pai,
                                platform::Vec2 posicao, platform::Vec2 tamanho,
                                platform::Vec2 ancora) {
    auto& o = platform::Engine::Current().Create(nome, &pai);
    o.Add<platform::UiRect>().Set(ancora, ancora, ancora, tamanho);
    o.localPosition = {posicao.x, posicao.y, 0};
    return o;
}

platform::UiImage& Caixa(platform::SceneObject& o, platform::Color cor, float raio) {
    auto& img = o.Add<platform::UiImage>();
    img.color = cor;
    img.cornerRadius = raio;
    img.raycastTarget = false;
    return img;
}

platform::UiImage& Imagem(platform::SceneObject& o, const std::string& svg) {
    auto& img = o.Add<platform::UiImage>();
    img.sprite = platform::Sprite(svg);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

platform::UiText& Texto(platform::SceneObject& o, std::string texto, float fonte,
                        platform::Color cor, platform::TextAlign alinhamento) {
    auto& t = o.Add<platform::UiText>();
    t.text = std::move(texto);
    t.fontSize = Legivel(fonte);
    t.color = cor;
    t.alignment = alinhamento;
    t.bold = true;
    return t;
}

platform::Color Cor(const char* hex, float alpha) {
    platform::Color c = Util::HexToColor(hex);
    c.a = alpha;
    return c;
}

}  // namespace turma
