#include <gtest/gtest.h>

#include <stdexcept>

#include "AnimFixture.h"
#include "platform/core/Log.h"

using namespace platform;
using animtest::AnimFixture;
using animtest::FakeDrawing;

namespace {

std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip,
                                             bool loop = false) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("s", std::move(clip), loop);
    return c;
}

TEST(AnimationTrack, KeysInterpolateByTheirEase) {
    struct Case {
        Ease ease;
        double at;
        float expected;
    };
    // From 0 (at 1 s) to 8 (at 3 s); the second key's ease shapes the way there.
    const Case cases[] = {
        {Ease::Linear, 0.0, 0},        {Ease::Linear, 1.5, 2},  {Ease::Linear, 2.0, 4},
        {Ease::Linear, 9.0, 8},        {Ease::Step, 2.9, 0},    {Ease::Step, 3.0, 8},
        {Ease::EaseIn, 2.0, 2},        {Ease::EaseOut, 2.0, 6}, {Ease::EaseInOut, 2.0, 4},
        {Ease::EaseInOut, 1.5, 1.25f},
    };
    for (auto& k : cases) {
        AnimationClip clip("c");
        clip.RotationZ("").Key(1, 0.f).Key(3, 8.f, k.ease);
        EXPECT_NEAR(clip.Tracks()[0].Sample(k.at)[0], k.expected, 1e-5)
            << EaseName(k.ease) << " at " << k.at;
    }
}

TEST_F(AnimFixture, PositionAndColourFollowTheirKeysOverFrames) {
    auto clip = std::make_shared<AnimationClip>("entrando");
    clip->Position("").Key(0, {0, 0, 1}).Key(1, {10, -20, 3});
    clip->Tint("corpo").Key(0, Color(1, 0, 0, 1)).Key(1, Color(0, 0, 1, 0.5f));
    auto& obj = engine.Create("Ruivaldo");
    auto& corpo = engine.Create("corpo", &obj).Add<FakeDrawing>();
    AnimatorOn(obj, OneState(clip));

    engine.Frame(0.25);
    EXPECT_EQ(obj.localPosition, Vec3(2.5f, -5, 1.5f));
    engine.Frame(0.25);
    EXPECT_EQ(corpo.color, Color(0.5f, 0, 0.5f, 0.75f));
    Frames(4, 0.25);  // past the end: holds the last key
    EXPECT_EQ(obj.localPosition, Vec3(10, -20, 3));
    EXPECT_EQ(corpo.color, Color(0, 0, 1, 0.5f));
}

TEST_F(AnimFixture, LoopingStateWrapsAroundItsClip) {
    auto clip = std::make_shared<AnimationClip>("gira");
    clip->RotationZ("").Key(0, 0.f).Key(1, 360.f);
    auto& obj = engine.Create("o");
    AnimatorOn(obj, OneState(clip, /*loop=*/true));
    Frames(5, 0.25);
    EXPECT_FLOAT_EQ(obj.localEuler.z, 90);
}

TEST_F(AnimFixture, TracksWriteOnlyWhatTheyName) {
    auto clip = std::make_shared<AnimationClip>("pulo");
    clip->PositionXY("").Key(0, Vec2{1, 2});
    clip->ScaleXY("").Key(0, Vec2{2, 3});
    clip->Alpha("").Key(0, 0.25f);
    auto& obj = engine.Create("o");
    obj.localPosition = {0, 0, 7};
    obj.localScale = {1, 1, 5};
    obj.localEuler.z = 30;
    auto& drawing = obj.Add<FakeDrawing>();
    drawing.color = Color(0.2f, 0.4f, 0.6f, 1);
    AnimatorOn(obj, OneState(clip));
    engine.Frame(0.1);
    EXPECT_EQ(obj.localPosition, Vec3(1, 2, 7));
    EXPECT_EQ(obj.localScale, Vec3(2, 3, 5));
    EXPECT_FLOAT_EQ(obj.localEuler.z, 30);
    EXPECT_EQ(drawing.color, Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST_F(AnimFixture, ActiveKeysSwitchAChildOffAndOn) {
    auto clip = std::make_shared<AnimationClip>("balao");
    clip->Active("balao").Key(0, false).Key(0.5, true).Key(1.0, false);
    auto& obj = engine.Create("o");
    auto& balao = engine.Create("balao", &obj);
    AnimatorOn(obj, OneState(clip));
    engine.Frame(0.25);
    EXPECT_FALSE(balao.ActiveSelf());
    engine.Frame(0.5);
    EXPECT_TRUE(balao.ActiveSelf());
    engine.Frame(0.5);
    EXPECT_FALSE(balao.ActiveSelf());
}

TEST_F(AnimFixture, SpriteAndFloatKeysReachTheDrawingComponent) {
    auto clip = std::make_shared<AnimationClip>("relogio");
    clip->Float("relogio", "_Angle").Key(0, -3.14f).Key(2, 3.14f);
    clip->Sprite("relogio").Key(0, "relogio_verde.svg").Key(1.5, "relogio_vermelho.svg");
    auto& obj = engine.Create("o");
    auto& relogio = engine.Create("relogio", &obj).Add<FakeDrawing>();
    AnimatorOn(obj, OneState(clip));
    engine.Frame(1.0);
    EXPECT_NEAR(relogio.floats["_Angle"], 0, 1e-5);
    EXPECT_EQ(relogio.sprite, "relogio_verde.svg");
    engine.Frame(0.5);
    EXPECT_EQ(relogio.sprite, "relogio_vermelho.svg");
}

TEST_F(AnimFixture, TracksTheSceneCannotTakeAreLoggedOnce) {
    auto clip = std::make_shared<AnimationClip>("quebrado");
    clip->PositionXY("cabeca/olho").Key(0, Vec2{1, 1});
    clip->Tint("pe").Key(0, Color::Black());
    clip->Sprite("mao").Key(0, "mao.svg");
    auto& obj = engine.Create("Tavico");
    engine.Create("pe", &obj);
    engine.Create("mao", &obj).Add<FakeDrawing>().takesSprites = false;
    Log::Capture log;
    AnimatorOn(obj, OneState(clip));
    Frames(3, 0.1);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("no child 'cabeca/olho' under 'Tavico'"));
    EXPECT_TRUE(log.Contains("'pe' has no drawing component"));
    EXPECT_TRUE(log.Contains("cannot take the sprite track of 'mao'"));
}

TEST_F(AnimFixture, EventsCallTheirHandlersOncePerPass) {
    auto clip = std::make_shared<AnimationClip>("carregando");
    clip->SetLength(1);
    clip->Event(0, "Inicio").Event(0.5, "PlayAudioAnimacao", "tick");
    auto& a = AnimatorOn(engine.Create("o"), OneState(clip, /*loop=*/true));
    std::vector<std::string> calls;
    a.OnEvent("Inicio", [&](const AnimationEvent&) { calls.push_back("inicio"); });
    a.OnEvent("PlayAudioAnimacao",
              [&](const AnimationEvent& e) { calls.push_back("audio " + e.argument); });
    Frames(5, 0.25);  // 1.25 s: start, half, second start; frames end on event times
    EXPECT_EQ(calls, (std::vector<std::string>{"inicio", "audio tick", "inicio"}));
    engine.Frame(2.0);  // one long frame crosses two more passes
    EXPECT_EQ(calls.size(), 7u);
}

TEST_F(AnimFixture, EventHandlerMayChangeTheStateAndMissingHandlerIsLogged) {
    auto fim = std::make_shared<AnimationClip>("fim");
    fim->SetLength(0.5);
    fim->Event(0.5, "Acabou").Event(0.5, "SemDono");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("fim", fim);
    c->AddState("outro", nullptr);
    auto& a = AnimatorOn(engine.Create("o"), c);
    a.OnEvent("Acabou", [&](const AnimationEvent&) { a.PlayState("outro"); });
    Log::Capture log;
    Frames(3, 0.25);
    EXPECT_EQ(a.CurrentStateName(), "outro");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("clip event 'SemDono' has no handler"));
}

TEST(AnimationClip, LengthFollowsEveryKeyAndEventAddedAfterItWasAsked) {
    AnimationClip clip("c");
    EXPECT_DOUBLE_EQ(clip.Length(), 0);
    clip.Alpha("").Key(0.5, 1.f);
    EXPECT_DOUBLE_EQ(clip.Length(), 0.5);
    clip.Event(2, "Fim");
    EXPECT_DOUBLE_EQ(clip.Length(), 2);
    const size_t track = clip.Tracks().size();
    clip.AddTrack("braco", AnimatedProperty::RotationZ);
    clip.AddKey(track, Keyframe{3, {10, 0, 0, 0}, {}, Ease::Linear}, 1);
    EXPECT_DOUBLE_EQ(clip.Length(), 3);
    clip.Alpha("").Key(1, 0.f);  // an earlier key leaves the end alone
    EXPECT_DOUBLE_EQ(clip.Length(), 3);
    EXPECT_THROW(clip.AddKey(track, Keyframe{9, {0, 0, 0, 0}, {}, Ease::Linear}, 3),
                 std::invalid_argument);
    EXPECT_DOUBLE_EQ(clip.Length(), 3);  // a refused key does not count
    EXPECT_THROW(clip.SetLength(2.5), std::invalid_argument);
    clip.SetLength(4);
    EXPECT_DOUBLE_EQ(clip.Length(), 4);
}

TEST(AnimationClip, KeysThatDoNotFitAreRefused) {
    struct Case {
        const char* name;
        std::function<void(AnimationClip&)> build;
        const char* fragment;
    };
    const Case cases[] = {
        {"negative time", [](AnimationClip& c) { c.Alpha("").Key(-0.5, 1.f); },
         "key times are seconds from 0 on"},
        {"past the length",
         [](AnimationClip& c) {
             c.SetLength(1);
             c.Alpha("").Key(1.5, 1.f);
         },
         "is 1 s long"},
        {"length cuts keys",
         [](AnimationClip& c) {
             c.Alpha("").Key(2, 1.f);
             c.SetLength(1);
         },
         "cuts off content"},
        {"event without a name", [](AnimationClip& c) { c.Event(0, ""); }, "names no function"},
        {"float without a name", [](AnimationClip& c) { c.Float("", ""); }, "needs the property"},
    };
    for (auto& k : cases) {
        AnimationClip clip("c");
        try {
            k.build(clip);
            ADD_FAILURE() << k.name << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(k.fragment), std::string::npos)
                << k.name << ": " << e.what();
        }
    }
    AnimationClip mixed("misto");
    mixed.PositionXY("").Key(0, Vec2{0, 0});
    Keyframe k3{1, {1, 1, 1, 0}, {}, Ease::Linear};
    EXPECT_THROW(mixed.AddKey(0, k3, 3), std::invalid_argument);
}

}  // namespace
