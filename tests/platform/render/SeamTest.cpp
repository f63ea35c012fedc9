// Rounded panels, strips and buttons are drawn in pieces (corner quarters of a disc, straight
// strips between them). Wherever two pieces meet, the panel must look like one shape: every
// pixel well inside the outline has the panel's own colour, at every screen size and at any
// fractional place the layout gives it. A hairline between pieces (a row or column a shade
// lighter than its neighbours) fails here.
#include <cmath>
#include <sstream>

#include "RenderFixture.h"
#include "platform/render/Canvas.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"

using namespace render_test;

namespace {

struct Painel {
    Vec2 posicao, tamanho;  // canvas units, from the canvas centre
    float raio;
};

// Sizes and places like the game's: pills, strips, cards, round buttons, odd radii.
const Painel PAINEIS[] = {
    {{-380.3f, 250.7f}, {260, 92}, 46},            // the score pill: a full half-circle at each end
    {{0.4f, 300.2f}, {420.6f, 70.3f}, 35.15f},     // a banner
    {{300.55f, 120.45f}, {211.3f, 53.7f}, 18.3f},  // a small strip ("Total")
    {{-200.2f, -80.6f}, {340, 260}, 28.7f},        // a card
    {{260.7f, -180.3f}, {97.5f, 97.5f}, 48.75f},   // a round button
    {{-470.1f, -300.9f}, {180.2f, 60.1f}, 11.1f},  // a small radius
};

/// Whether the pixel centre lies `margem` pixels or more inside the rounded rectangle.
bool BemDentro(float px, float py, Rect r, float raio, float margem) {
    const float x = px + 0.5f, y = py + 0.5f;
    if (x < r.x + margem || x > r.x + r.w - margem || y < r.y + margem || y > r.y + r.h - margem)
        return false;
    const float cx = std::clamp(x, r.x + raio, r.x + r.w - raio);
    const float cy = std::clamp(y, r.y + raio, r.y + r.h - raio);
    return std::hypot(x - cx, y - cy) <= raio - margem;
}

bool Igual(Rgba8 a, Rgba8 b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

/// The first pixel well inside that differs from the panel's middle, as a message; "" if none.
std::string Costura(const FrameImage& f, Rect r, float raio) {
    const Rgba8 meio = f.At(int(r.x + r.w / 2), int(r.y + r.h / 2));
    for (int y = int(r.y); y <= int(r.y + r.h); ++y)
        for (int x = int(r.x); x <= int(r.x + r.w); ++x)
            if (BemDentro(float(x), float(y), r, raio, 1.5f) && !Igual(f.At(x, y), meio)) {
                std::ostringstream m;
                const Rgba8 p = f.At(x, y);
                m << "pixel (" << x << ", " << y << ") is " << int(p.r) << "," << int(p.g) << ","
                  << int(p.b) << " inside a panel of " << int(meio.r) << "," << int(meio.g) << ","
                  << int(meio.b);
                return m.str();
            }
    return "";
}

struct Costuras : RenderTest {};

}  // namespace

TEST_F(Costuras, PaineisRedondosNaoTemEmendaEmNenhumTamanhoDeTela) {
    const Vec2 telas[] = {{800, 480},   {1024, 768},  {1280, 800},
                          {1920, 1080}, {2340, 1080}, {2400, 1080}};
    const Color cores[] = {Color::Rgb(255, 248, 231), {1, 1, 1, 0.55f}, Color::Rgb(120, 70, 50)};
    for (const Vec2 tela : telas) {
        display.reset();
        Open(int(tela.x), int(tela.y));
        auto& canvas = engine.Create("MainCanvas");
        const Canvas& c = canvas.Add<Canvas>();
        for (const Color cor : cores) {
            std::vector<UiImage*> imagens;
            for (const Painel& p : PAINEIS) {
                auto& o = engine.Create("painel", &canvas);
                o.Add<UiRect>().size = p.tamanho;
                o.localPosition = {p.posicao.x, p.posicao.y, 0};
                auto& img = o.Add<UiImage>();
                img.color = cor;
                img.cornerRadius = p.raio;
                imagens.push_back(&img);
            }
            const FrameImage f = Frame();
            const float s = c.ScaleFactor();
            for (const Painel& p : PAINEIS) {
                const Rect r{tela.x / 2 + (p.posicao.x - p.tamanho.x / 2) * s,
                             tela.y / 2 - (p.posicao.y + p.tamanho.y / 2) * s, p.tamanho.x * s,
                             p.tamanho.y * s};
                EXPECT_EQ(Costura(f, r, p.raio * s), "")
                    << tela.x << "x" << tela.y << ", panel " << p.tamanho.x << "x" << p.tamanho.y
                    << " radius " << p.raio << ", alpha " << cor.a;
            }
            for (auto* img : imagens) engine.Destroy(img->Obj());
            engine.Frame(0.02);
        }
    }
}

TEST_F(Costuras, FormasRedondasDoMundoNaoTemEmenda) {
    // World shapes at places and sizes that fall between pixels (80 px a unit on 1280x800).
    const float tamanhos[][3] = {{3.03f, 1.17f, 0.58f}, {2.51f, 2.51f, 1.25f}, {4.7f, 0.9f, 0.3f}};
    float x = -5.1f;
    std::vector<std::pair<Rect, float>> esperados;
    for (const auto& t : tamanhos) {
        auto& o = engine.Create("forma");
        o.SetPosition({x, 0.37f, 0});
        o.Add<ShapeDisplay>([&](ShapeDisplay& s) {
            s.shape = ShapeKind::RoundedRectangle;
            s.size = {t[0], t[1]};
            s.cornerRadius = t[2];
            s.color = Color::Rgb(250, 200, 30);
        });
        esperados.push_back(
            {{640 + (x - t[0] / 2) * 80, 400 - (0.37f + t[1] / 2) * 80, t[0] * 80, t[1] * 80},
             t[2] * 80});
        x += 3.6f;
    }
    const FrameImage f = Frame();
    for (const auto& [r, raio] : esperados) EXPECT_EQ(Costura(f, r, raio), "") << r.w << "x" << r.h;
}
