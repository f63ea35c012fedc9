#pragma once
/// Small builders shared by the tutorial's scene pieces: everything is drawn on the "UI" world
/// layer (in front of the dark backdrop) at orders counted from a base, in world units scaled
/// from a 10-unit-tall design by `escala`.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace platform {
class SpriteDisplay;
class ShapeDisplay;
class WorldText;
}  // namespace platform

namespace tutorial {

inline constexpr const char* CAMADA = "UI";

struct Pecas {
    platform::Scene& scene;
    float escala;  // world units per design unit

    platform::SceneObject& Vazio(platform::SceneObject& pai, const std::string& nome,
                                 platform::Vec2 pos);
    platform::SpriteDisplay& Figura(platform::SceneObject& pai, const std::string& nome,
                                    const std::string& arquivo, platform::Vec2 pos, float altura,
                                    int ordem, platform::Color cor = platform::Color::White());
    /// A display whose sprite the tutorial fills in later: sprites of `tamanhoSprite` world units
    /// are shown `altura` design units tall through the object's scale, as swapping a sprite
    /// keeps the object's size. Put it on its own child when an animation scales the object.
    platform::SpriteDisplay& Trocavel(platform::SceneObject& pai, const std::string& nome,
                                      platform::Vec2 pos, float altura, float tamanhoSprite,
                                      int ordem);
    platform::ShapeDisplay& Caixa(platform::SceneObject& pai, const std::string& nome,
                                  platform::Vec2 pos, platform::Vec2 tamanho, int ordem,
                                  platform::Color cor);
    platform::WorldText& Texto(platform::SceneObject& pai, const std::string& nome,
                               const std::string& texto, platform::Vec2 pos, float tamanho,
                               int ordem, platform::Color cor, bool contorno);
};

/// "#rrggbb" as a colour (the art's own palette).
platform::Color Cor(unsigned rgb, float alpha = 1.f);

}  // namespace tutorial
