#pragma once
/// Small builders for the screens around the match: UI elements placed by anchor and size in
/// canvas units, flat boxes, pictures, texts, and the game's two button shapes (a round button
/// with an icon and a word under it, a pill with an icon and a word inside), each ready to take
/// its button component. Buttons get the click sound through ComClique.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextStyle.h"

namespace platform {
class Scene;
class UiImage;
class UiText;
}  // namespace platform
class SomClique;

namespace interface {

inline constexpr platform::Vec2 MEIO{0.5f, 0.5f};

platform::Color Cor(const char* hex, float alpha = 1);

/// An element of `tamanho` at `posicao` from the point `ancora` of its parent.
platform::SceneObject& Elemento(platform::Scene& cena, const std::string& nome,
                                platform::SceneObject& pai, platform::Vec2 posicao,
                                platform::Vec2 tamanho, platform::Vec2 ancora = MEIO);
/// A flat box (round corners of `raio`) that takes no press.
platform::UiImage& Caixa(platform::SceneObject& o, platform::Color cor, float raio);
platform::UiImage& Imagem(platform::Scene& cena, const std::string& nome,
                          platform::SceneObject& pai, const std::string& svg,
                          platform::Vec2 posicao, platform::Vec2 tamanho);
platform::UiText& Texto(platform::Scene& cena, const std::string& nome, platform::SceneObject& pai,
                        platform::Vec2 posicao, platform::Vec2 tamanho, std::string texto,
                        float fonte, platform::Color cor,
                        platform::TextAlign alinhamento = platform::TextAlign::MiddleCenter);
/// White letters with a dark edge, readable on any picture.
platform::UiText& Rotulo(platform::Scene& cena, const std::string& nome, platform::SceneObject& pai,
                         platform::Vec2 posicao, platform::Vec2 tamanho, std::string texto,
                         float fonte);

struct DesenhoBotao {
    std::string nome;
    std::string icone;   // svg file
    std::string rotulo;  // the word; "" for none
    platform::Vec2 posicao;
    platform::Vec2 ancora = MEIO;
    float lado = 120;   // round: the diameter; pill: the height
    float largura = 0;  // pill: the width; 0 makes a round button
    platform::Color cor{0.2f, 0.6f, 0.3f, 1};
};

/// The button's object: its picture takes the press; add the button component to it.
platform::SceneObject& Botao(platform::Scene& cena, platform::SceneObject& pai,
                             const DesenhoBotao& d);
/// Gives a button the game's click sound.
void ComClique(SomClique& botao);

template <class T>
T& NovoBotao(platform::Scene& cena, platform::SceneObject& pai, const DesenhoBotao& d) {
    T& b = Botao(cena, pai, d).Add<T>();
    ComClique(b);
    return b;
}

}  // namespace interface
