#include "RenderFixture.h"
#include "platform/render/Canvas.h"
#include "platform/render/PointerHooks.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

using namespace render_test;

namespace {

SceneObject& MakeCanvas(Engine& e, const std::string& name = "MainCanvas", int order = 0) {
    auto& o = e.Create(name);
    o.Add<Canvas>().sortingOrder = order;
    return o;
}

UiImage& AddImage(Engine& e, SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pivot,
                  Vec2 pos, Vec2 size, Color color) {
    auto& o = e.Create(name, &parent);
    o.Add<UiRect>().Set(anchor, anchor, pivot, size);
    o.localPosition = {pos.x, pos.y};
    auto& img = o.Add<UiImage>();
    img.color = color;
    return img;
}

struct UiTest : RenderTest {};

}  // namespace

TEST(Canvas, ExpandFitsTheReferenceAreaOnEveryScreen) {
    struct Case {
        Vec2 screen;
        CanvasScaleMode mode;
        float scale;
    };
    const Case cases[] = {
        {{1280, 800}, CanvasScaleMode::Expand, 1.f},
        {{2340, 1080}, CanvasScaleMode::Expand, 1.35f},  // wide phone: height decides
        {{1024, 768}, CanvasScaleMode::Expand, 0.8f},    // squarer tablet: width decides
        {{2340, 1080}, CanvasScaleMode::MatchWidth, 2340.f / 1280},
        {{1024, 768}, CanvasScaleMode::MatchHeight, 0.96f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Canvas::ScaleFor(c.screen, {1280, 800}, c.mode), c.scale)
            << c.screen.x << "x" << c.screen.y;
}

TEST_F(UiTest, AnchorsPlaceElementsAtTheEdgesOfAPhoneScreen) {
    display.reset();
    Open(2340, 1080);  // 1.35 pixels per canvas unit, 1733 units across
    auto& canvas = MakeCanvas(engine);
    // 100x50 in the top-right corner, 20 units in from both edges.
    AddImage(engine, canvas, "canto", {1, 1}, {1, 1}, {-20, -20}, {100, 50}, kRed);
    // 200 wide along the bottom-left, pivot at its own bottom-left.
    AddImage(engine, canvas, "base", {0, 0}, {0, 0}, {0, 0}, {200, 40}, kBlue);
    // A centred element stays centred.
    AddImage(engine, canvas, "meio", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}, kGreen);
    const FrameImage f = Frame();
    ASSERT_EQ(f.width, 2340);
    const int right = 2340 - 27, top = 27;  // 20 units = 27 pixels
    EXPECT_TRUE(f.Near(right - 2, top + 2, kRed));
    EXPECT_TRUE(f.Near(right - 133, top + 65, kRed));
    EXPECT_TRUE(f.Near(right + 2, top + 2, kBackground));
    EXPECT_TRUE(f.Near(right - 2, top + 70, kBackground));
    EXPECT_TRUE(f.Near(right - 140, top + 2, kBackground));
    EXPECT_TRUE(f.Near(2, 1078, kBlue));
    EXPECT_TRUE(f.Near(268, 1030, kBlue));
    EXPECT_TRUE(f.Near(272, 1078, kBackground));
    EXPECT_TRUE(f.Near(1170, 540, kGreen));
    EXPECT_TRUE(f.Near(1170 + 29, 540, kBackground));
}

TEST_F(UiTest, StretchedChildrenFollowTheirParentAndItsScale) {
    auto& canvas = MakeCanvas(engine);
    auto& panel =
        AddImage(engine, canvas, "painel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}, kBlue);
    auto& fill = engine.Create("faixa", &panel.Obj());
    fill.Add<UiRect>().Set({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {-20, 0});  // lower half, inset 10
    fill.Add<UiImage>().color = kRed;
    FrameImage f = Frame();
    EXPECT_TRUE(f.Near(640, 450, kRed));
    EXPECT_TRUE(f.Near(640 - 195, 450, kBlue)) << "inset 10 units from the left";
    EXPECT_TRUE(f.Near(640, 350, kBlue)) << "upper half is the panel";
    panel.Obj().localScale = {0.5f, 0.5f, 1};  // scales about the pivot, children too
    f = Frame();
    EXPECT_TRUE(f.Near(640, 425, kRed));
    EXPECT_TRUE(f.Near(640 - 150, 425, kBackground));
}

TEST_F(UiTest, NegativeScaleMirrorsAnImageSidewaysWithoutTurningItOver) {
    // Top-left quarter red, the rest blue: a turn would put the red at the bottom.
    Write("canto.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
          "<rect width='200' height='100' fill='#0000ff'/>"
          "<rect width='100' height='50' fill='#ff0000'/></svg>");
    auto& canvas = MakeCanvas(engine);
    auto& img = AddImage(engine, canvas, "canto", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200},
                         {1, 1, 1, 1});
    img.sprite = Sprite(Svg("canto.svg"));
    img.Obj().localScale = {-1, 1, 1};
    const FrameImage f = Frame();
    EXPECT_TRUE(f.Near(640 + 100, 400 - 50, kRed)) << "the red corner goes to the top right";
    EXPECT_TRUE(f.Near(640 - 100, 400 - 50, kBlue));
    EXPECT_TRUE(f.Near(640 + 100, 400 + 50, kBlue));
}

TEST_F(UiTest, FilledImagesShowOnlyTheirFillAmount) {
    auto& canvas = MakeCanvas(engine);
    auto& bar =
        AddImage(engine, canvas, "barra", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {400, 40}, kRed);
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.SetFillAmount(0.5f);
    auto& pie = AddImage(engine, canvas, "pizza", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {200, 200},
                         kGreen);
    pie.type = ImageType::Filled;
    pie.fillMethod = FillMethod::Radial360;
    pie.fillOrigin = 2;  // top, clockwise
    pie.fillAmount = 0.25f;
    FrameImage f = Frame();
    EXPECT_TRUE(f.Near(640 - 150, 200, kRed));
    EXPECT_TRUE(f.Near(640 + 150, 200, kBackground));
    EXPECT_TRUE(f.Near(640 + 50, 500 - 50, kGreen)) << "upper right quarter";
    EXPECT_TRUE(f.Near(640 + 50, 500 + 50, kBackground));
    EXPECT_TRUE(f.Near(640 - 50, 500 - 50, kBackground));
    bar.fillOrigin = 1;  // from the right
    f = Frame();
    EXPECT_TRUE(f.Near(640 + 150, 200, kRed));
    EXPECT_TRUE(f.Near(640 - 150, 200, kBackground));
}

TEST_F(UiTest, MarkupColoursOnlyTheBracketedRun) {
    auto& canvas = MakeCanvas(engine);
    AddImage(engine, canvas, "fundo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 200}, kWhite);
    auto& o = engine.Create("texto", &canvas);
    o.Add<UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1200, 200});
    auto& text = o.Add<UiText>();
    text.text = "MMMMMM <color=#FF0000>MMMMMM</color> MMMMMM";
    text.fontSize = 60;
    text.color = Color::Black();
    text.alignment = TextAlign::MiddleCenter;
    const FrameImage f = Frame();
    // Classify the ink of each third of the text line.
    int minX = 1280, maxX = 0;
    for (int x = 0; x < 1280; ++x)
        for (int y = 350; y < 450; ++y)
            if (!f.Near(x, y, kWhite, 40) && !f.Near(x, y, kBackground, 10)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_LT(minX, maxX);
    const int third = (maxX - minX) / 3;
    int red[3] = {0, 0, 0}, black[3] = {0, 0, 0};
    for (int x = minX; x <= maxX; ++x)
        for (int y = 350; y < 450; ++y) {
            const int part = std::min(2, (x - minX) / std::max(1, third));
            const Rgba8 p = f.At(x, y);
            if (p.r > 200 && p.g < 60 && p.b < 60) ++red[part];
            if (p.r < 60 && p.g < 60 && p.b < 60) ++black[part];
        }
    EXPECT_GT(black[0], 300);
    EXPECT_EQ(red[0], 0);
    EXPECT_GT(red[1], 300);
    EXPECT_EQ(black[1], 0);
    EXPECT_GT(black[2], 300);
    EXPECT_EQ(red[2], 0);
}

TEST_F(UiTest, TextWrapsInsideItsRectangleAndKeepsAccents) {
    auto& canvas = MakeCanvas(engine);
    auto& o = engine.Create("texto", &canvas);
    o.Add<UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400});
    auto& text = o.Add<UiText>();
    text.text = "Ação então à última lição, você é ótimo!";
    text.fontSize = 40;
    text.color = kWhite;
    text.alignment = TextAlign::UpperLeft;
    const FrameImage f = Frame();
    int lines = 0;
    bool inLine = false;
    for (int y = 200; y < 600; ++y) {
        bool ink = false;
        for (int x = 490; x < 790; ++x) ink = ink || f.Near(x, y, kWhite, 60);
        if (ink && !inLine) ++lines;
        inLine = ink;
        for (int x : {480, 800}) EXPECT_FALSE(f.Near(x, y, kWhite, 60)) << "outside the box";
    }
    EXPECT_GE(lines, 3) << "a long text breaks into lines at the box's width";
}

// The larger-text setting: a word with room around it is drawn larger, one that fills its box
// already keeps its size, and no text is ever drawn smaller than it was made.
TEST_F(UiTest, LargerTextGrowsOnlyWhereItStillFits) {
    auto& canvas = MakeCanvas(engine);
    auto palavra = [&](const char* nome, float y, Vec2 caixa) {
        auto& o = engine.Create(nome, &canvas);
        o.Add<UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, caixa);
        o.localPosition = {0, y};
        auto& t = o.Add<UiText>();
        t.text = "Música";
        t.fontSize = 40;
        t.color = kWhite;
        t.wrap = false;
    };
    palavra("folgada", 150, {600, 120});
    palavra("justa", -150, {118, 48});
    // The ink's width of each word, in the upper and the lower half of the frame.
    auto larguras = [&] {
        const FrameImage f = Frame();
        std::pair<int, int> w{0, 0};
        for (int metade = 0; metade < 2; ++metade) {
            int esquerda = 9999, direita = -1;
            for (int y = metade * 400; y < metade * 400 + 400; ++y)
                for (int x = 0; x < 1280; ++x)
                    if (f.Near(x, y, kWhite, 60)) {
                        esquerda = std::min(esquerda, x);
                        direita = std::max(direita, x);
                    }
            (metade == 0 ? w.first : w.second) = direita - esquerda;
        }
        return w;
    };
    const auto normal = larguras();
    UiText::SetTextScale(1.25f);
    const auto grande = larguras();
    UiText::SetTextScale(1);
    EXPECT_NEAR(float(grande.first) / float(normal.first), 1.25f, 0.06f);
    EXPECT_EQ(grande.second, normal.second);
    UiText::SetTextScale(0.5f);
    EXPECT_EQ(UiText::TextScale(), 1.f) << "never smaller than made";
    UiText::SetTextScale(1);
}

TEST_F(UiTest, HitTestFindsTheFrontMostTargetFirst) {
    auto& back = MakeCanvas(engine, "fundo", 0);
    auto& front = MakeCanvas(engine, "frente", 1);
    auto& big =
        AddImage(engine, back, "grande", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}, kBlue);
    auto& child = AddImage(engine, big.Obj(), "botao", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0},
                           {100, 100}, kRed);
    auto& label = engine.Create("rotulo", &child.Obj());
    label.Add<UiText>().text = "ok";  // texts are no targets by default
    auto& over =
        AddImage(engine, front, "aviso", {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {100, 100}, kGreen);
    // Screen points have their origin at the bottom-left.
    auto names = [](Vec2 p) {
        std::vector<std::string> out;
        for (auto* o : UiElementsAt(p)) out.push_back(o->Name());
        return out;
    };
    EXPECT_EQ(names({740, 400}), (std::vector<std::string>{"botao", "grande"}));
    EXPECT_EQ(names({440, 400}), (std::vector<std::string>{"aviso", "grande"}));
    EXPECT_EQ(names({640, 650}), std::vector<std::string>{});
    child.raycastTarget = false;
    EXPECT_EQ(UiElementAt({740, 400}), &big.Obj());
    over.Obj().SetActive(false);
    EXPECT_EQ(UiElementAt({440, 400}), &big.Obj());
    // A turned element is hit where it is drawn.
    child.raycastTarget = true;
    child.Obj().localEuler.z = 45;
    EXPECT_EQ(UiElementAt({740 + 65, 400}), &child.Obj()) << "a corner turned onto the x axis";
    EXPECT_EQ(UiElementAt({740 + 45, 400 + 45}), &big.Obj()) << "the old corner is empty now";
}

TEST_F(UiTest, WorldSortKeyFollowsLayerAndOrder) {
    auto& a = engine.Create("a");
    auto& sa = a.Add<SpriteDisplay>();
    sa.sortingLayerName = "Lixo";
    sa.sortingOrder = 3;
    auto& b = engine.Create("b");
    auto& holder = engine.Create("filho", &b);
    auto& sb = holder.Add<SpriteDisplay>();
    sb.sortingLayerName = "Personagens";
    sb.sortingOrder = -5;
    auto& none = engine.Create("vazio");
    EXPECT_GT(WorldSortKey(b), WorldSortKey(a)) << "a child's display speaks for its object";
    EXPECT_EQ(PointerSortKey(b), (SortKey{3, -5}));
    EXPECT_GT(PointerSortKey(b), PointerSortKey(a));
    sa.sortingLayerName = "Personagens";
    EXPECT_GT(WorldSortKey(a), WorldSortKey(b));
    EXPECT_GT(PointerSortKey(a), PointerSortKey(b));
    EXPECT_EQ(WorldSortKey(none), kNoSortKey);
    EXPECT_LT(PointerSortKey(none), (SortKey{0, -1000}));
}
