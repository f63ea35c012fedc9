// An animator remembers which child and drawing component each track writes; these follow the
// scene when it changes under a playing clip.
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "platform/core/Log.h"

using namespace platform;
using animtest::AnimFixture;
using animtest::FakeDrawing;

namespace {

// "cabeca" slides 10 to the right in 1 s while its red fades to blue.
std::shared_ptr<AnimationClip> Desliza() {
    auto clip = std::make_shared<AnimationClip>("desliza");
    clip->Position("cabeca").Key(0, {0, 0, 0}).Key(1, {10, 0, 0});
    clip->Tint("cabeca").Key(0, Color(1, 0, 0, 1)).Key(1, Color(0, 0, 1, 1));
    return clip;
}

std::shared_ptr<AnimatorController> Toca(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("s", std::move(clip));
    return c;
}

TEST_F(AnimFixture, ChildReplacedOrMovedAwayGivesWayToTheOneNowAtThePath) {
    auto& obj = engine.Create("Ruivaldo");
    auto* cabeca = &engine.Create("cabeca", &obj);
    cabeca->Add<FakeDrawing>();
    AnimatorOn(obj, Toca(Desliza()));
    engine.Frame(0.1);
    EXPECT_FLOAT_EQ(cabeca->localPosition.x, 1);

    engine.Destroy(*cabeca);
    engine.Frame(0.1);  // gone at the end of this frame
    Log::Capture log;
    engine.Frame(0.1);
    EXPECT_TRUE(log.Contains("no child 'cabeca' under 'Ruivaldo'"));

    cabeca = &engine.Create("cabeca", &obj);
    auto& desenho = cabeca->Add<FakeDrawing>();
    engine.Frame(0.1);
    EXPECT_FLOAT_EQ(cabeca->localPosition.x, 4);
    EXPECT_EQ(desenho.color, Color(0.6f, 0, 0.4f, 1));

    // Moved out, or renamed: the object left the path and another one takes it.
    struct Case {
        const char* how;
        std::function<void(SceneObject&)> leave;
    };
    const Case cases[] = {
        {"moved out", [](SceneObject& o) { o.SetParent(nullptr); }},
        {"renamed", [](SceneObject& o) { o.SetName("chapeu"); }},
    };
    for (auto& k : cases) {
        SceneObject* antiga = cabeca;
        k.leave(*antiga);
        antiga->localPosition = {-1, -1, -1};
        cabeca = &engine.Create("cabeca", &obj);
        engine.Frame(0.1);
        EXPECT_EQ(antiga->localPosition, Vec3(-1, -1, -1)) << k.how;
        EXPECT_GT(cabeca->localPosition.x, 4) << k.how;
    }
}

TEST_F(AnimFixture, DrawingComponentReplacedOnTheSameChildTakesTheColour) {
    auto& obj = engine.Create("o");
    auto& cabeca = engine.Create("cabeca", &obj);
    auto& antigo = cabeca.Add<FakeDrawing>();
    AnimatorOn(obj, Toca(Desliza()));
    engine.Frame(0.5);
    EXPECT_EQ(antigo.color, Color(0.5f, 0, 0.5f, 1));

    engine.Destroy(antigo);
    Log::Capture log;
    engine.Frame(0.1);
    EXPECT_TRUE(log.Contains("'cabeca' has no drawing component"));
    auto& novo = cabeca.Add<FakeDrawing>();
    engine.Frame(0.1);
    EXPECT_EQ(novo.color, Color(0.3f, 0, 0.7f, 1));
}

TEST_F(AnimFixture, SwitchingStatesWritesTheNewClipsChildren) {
    auto esquerda = std::make_shared<AnimationClip>("esquerda");
    esquerda->Position("braco_esquerdo").Key(0, {1, 0, 0});
    auto direita = std::make_shared<AnimationClip>("direita");
    direita->Position("braco_direito").Key(0, {2, 0, 0});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("esquerda", esquerda);
    c->AddState("direita", direita);
    c->AddTransition("esquerda", "direita", "gatilho_troca");
    auto& obj = engine.Create("o");
    auto& bracoEsquerdo = engine.Create("braco_esquerdo", &obj);
    auto& bracoDireito = engine.Create("braco_direito", &obj);
    auto& a = AnimatorOn(obj, c);
    engine.Frame(0.1);
    EXPECT_FLOAT_EQ(bracoEsquerdo.localPosition.x, 1);

    bracoEsquerdo.localPosition.x = 0;
    a.SetTrigger("gatilho_troca");
    engine.Frame(0.1);
    EXPECT_FLOAT_EQ(bracoEsquerdo.localPosition.x, 0);
    EXPECT_FLOAT_EQ(bracoDireito.localPosition.x, 2);
}

TEST_F(AnimFixture, CloneAnimatesItsOwnChildrenNotTheOriginals) {
    auto& obj = engine.Create("o");
    auto& cabeca = engine.Create("cabeca", &obj);
    auto& desenho = cabeca.Add<FakeDrawing>();
    auto& a = AnimatorOn(obj, Toca(Desliza()));
    engine.Frame(0.5);

    auto& copia = engine.Instantiate(obj, {0, 0, 0});
    a.SetEnabled(false);
    cabeca.localPosition.x = -1;
    desenho.color = Color::White();
    engine.Frame(0.25);
    EXPECT_FLOAT_EQ(cabeca.localPosition.x, -1);
    EXPECT_EQ(desenho.color, Color::White());
    SceneObject& cabecaCopia = copia.FindOrThrow("cabeca");
    EXPECT_FLOAT_EQ(cabecaCopia.localPosition.x, 7.5f);
    EXPECT_EQ(cabecaCopia.GetOrThrow<FakeDrawing>().color, Color(0.25f, 0, 0.75f, 1));
}

}  // namespace
