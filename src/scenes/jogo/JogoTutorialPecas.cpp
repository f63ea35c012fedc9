#include "scenes/jogo/JogoTutorialPecas.h"

#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"

namespace tutorial {

using platform::SceneObject;
using platform::Vec2;

SceneObject& Pecas::Vazio(SceneObject& pai, const std::string& nome, Vec2 pos) {
    auto& obj = scene.Create(nome, &pai);
    obj.localPosition = {pos.x * escala, pos.y * escala, 0};
    return obj;
}

platform::SpriteDisplay& Pecas::Figura(SceneObject& pai, const std::string& nome,
                                       const std::string& arquivo, Vec2 pos, float altura,
                                       int ordem, platform::Color cor) {
    auto& obj = Vazio(pai, nome, pos);
    return obj.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& d) {
        d.sprite = platform::Sprite::WithHeight(arquivo, altura * escala);
        d.color = cor;
        d.sortingLayerName = CAMADA;
        d.sortingOrder = ordem;
    });
}

platform::SpriteDisplay& Pecas::Trocavel(SceneObject& pai, const std::string& nome, Vec2 pos,
                                         float altura, float tamanhoSprite, int ordem) {
    auto& obj = Vazio(pai, nome, pos);
    const float k = altura * escala / tamanhoSprite;
    obj.localScale = {k, k, 1};
    return obj.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& d) {
        d.sortingLayerName = CAMADA;
        d.sortingOrder = ordem;
    });
}

platform::ShapeDisplay& Pecas::Caixa(SceneObject& pai, const std::string& nome, Vec2 pos,
                                     Vec2 tamanho, int ordem, platform::Color cor) {
    auto& obj = Vazio(pai, nome, pos);
    return obj.Add<platform::ShapeDisplay>([&](platform::ShapeDisplay& d) {
        d.shape = platform::ShapeKind::RoundedRectangle;
        d.size = tamanho * escala;
        d.cornerRadius = 0.55f * escala;
        d.color = cor;
        d.sortingLayerName = CAMADA;
        d.sortingOrder = ordem;
    });
}

platform::WorldText& Pecas::Texto(SceneObject& pai, const std::string& nome,
                                  const std::string& texto, Vec2 pos, float tamanho, int ordem,
                                  platform::Color cor, bool contorno) {
    auto& obj = Vazio(pai, nome, pos);
    return obj.Add<platform::WorldText>([&](platform::WorldText& t) {
        t.text = texto;
        t.fontSize = tamanho * escala;
        t.color = cor;
        t.bold = true;
        t.outline.enabled = contorno;
        t.outline.color = Cor(0x1d2b45, 0.9f);
        t.outline.width = 0.085f * escala;
        t.sortingLayerName = CAMADA;
        t.sortingOrder = ordem;
    });
}

platform::Color Cor(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

}  // namespace tutorial
