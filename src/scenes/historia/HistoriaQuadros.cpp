#include "scenes/historia/HistoriaQuadros.h"

#include "platform/core/Scene.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::SpriteDisplay;
using platform::Vec2;

namespace historia {

namespace {

// Draw order inside a panel, back to front.
enum Ordem { BORDA, PAPEL, CONTORNO, FIGURA, LEGENDA };

constexpr float kAlturaLegenda = 1.55f;
const Vec2 kCentroFigura{0, (kQuadro.y - kFigura.y) / 2 - 0.35f};

platform::ShapeDisplay& Retangulo(Scene& cena, SceneObject& pai, const std::string& nome,
                                  Vec2 centro, Vec2 tamanho, Color cor, int ordem, float raio) {
    auto& o = cena.Create(nome, &pai);
    o.localPosition = {centro.x, centro.y, 0};
    auto& s = o.Add<platform::ShapeDisplay>();
    s.shape = platform::ShapeKind::RoundedRectangle;
    s.size = tamanho;
    s.cornerRadius = raio;
    s.color = cor;
    s.sortingLayerName = "Frente";
    s.sortingOrder = ordem;
    return s;
}

}  // namespace

SceneObject& BuildQuadro(Scene& cena, SceneObject& pai, const std::string& nome, const Quadro& q,
                         Vec2 centro) {
    auto& quadro = cena.Create(nome, &pai);
    quadro.localPosition = {centro.x, centro.y, 0};
    const Color tinta = Util::HexToColor("#2d4f86");
    Retangulo(cena, quadro, "Sombra", {0.14f, -0.2f}, kQuadro, Color{0, 0, 0, 0.22f}, BORDA, 0.5f);
    Retangulo(cena, quadro, "Borda", {0, 0}, kQuadro, tinta, BORDA, 0.5f);
    Retangulo(cena, quadro, "Papel", {0, 0}, kQuadro - Vec2{0.24f, 0.24f}, Color::White(), PAPEL,
              0.4f);

    auto& figura = cena.Create("Figura", &quadro);
    figura.localPosition = {kCentroFigura.x, kCentroFigura.y, 0};
    auto& pagina = figura.Add<SpriteDisplay>();
    pagina.sprite = platform::Sprite(q.arte);
    pagina.sprite.worldSize = kFigura;
    pagina.sortingLayerName = "Frente";
    pagina.sortingOrder = FIGURA;
    // A thin ink line round the picture, as a comic's panel has.
    Retangulo(cena, figura, "Contorno", {0, 0}, kFigura + Vec2{0.12f, 0.12f}, tinta, CONTORNO,
              0.1f);

    auto& legenda = cena.Create("Legenda", &quadro);
    legenda.localPosition = {0, -kQuadro.y / 2 + kAlturaLegenda / 2 + 0.2f, 0};
    auto& t = legenda.Add<platform::WorldText>();
    t.text = q.legenda;
    t.fontSize = 0.44f;
    t.bold = true;
    t.wrapWidth = kFigura.x - 0.2f;
    t.color = tinta;
    t.sortingLayerName = "Frente";
    t.sortingOrder = LEGENDA;
    return quadro;
}

}  // namespace historia
