#include <gtest/gtest.h>

#include <stdexcept>

#include "AnimFixture.h"
#include "platform/core/Log.h"

using namespace platform;
using animtest::AnimFixture;

namespace {

// A basket character: off screen, walks in, idles, walks out; a hit from any state.
std::shared_ptr<AnimatorController> Personagem() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("fora", AnimFixture::Clip("fora", 0.5));
    c->AddState("entrando", AnimFixture::Clip("entrando", 1.0));
    c->AddState("parado", AnimFixture::Clip("parado", 2.0), /*loop=*/true);
    c->AddState("saindo", AnimFixture::Clip("saindo", 0.8));
    c->AddState("hit", AnimFixture::Clip("hit", 0.3));
    c->AddTransition("fora", "entrando", "gatilho_entrando");
    c->AddExitTransition("entrando", "parado");
    c->AddTransition("parado", "saindo", "gatilho_saindo");
    c->AddExitTransition("saindo", "fora");
    c->AddAnyStateTransition("hit", "gatilho_hit");
    c->AddExitTransition("hit", "parado");
    return c;
}

TEST_F(AnimFixture, TriggerMovesToTheNamedStateAndClipLengthsAreReported) {
    auto& a = AnimatorOn(engine.Create("Rutero"), Personagem());
    EXPECT_EQ(a.CurrentStateName(), "fora");
    EXPECT_DOUBLE_EQ(a.CurrentClipLength(), 0.5);

    a.SetTrigger("gatilho_entrando");
    engine.Frame(0.1);
    EXPECT_EQ(a.CurrentStateName(), "entrando");
    EXPECT_DOUBLE_EQ(a.CurrentClipLength(), 1.0);
    EXPECT_NEAR(a.NormalizedTime(), 0.1, 1e-9);
    Frames(9, 0.1);
    EXPECT_EQ(a.CurrentStateName(), "parado");

    EXPECT_DOUBLE_EQ(a.ClipLength("saindo"), 0.8);
    ASSERT_EQ(a.ClipCount(), 5u);
    EXPECT_DOUBLE_EQ(a.ClipLengthAt(0), 0.5);  // clips in the order their states were added
    EXPECT_DOUBLE_EQ(a.ClipLengthAt(4), 0.3);
    try {
        a.ClipLengthAt(5);
        FAIL() << "a position past the clip list must be refused";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("has 5 clips"), std::string::npos) << e.what();
    }
    EXPECT_THROW(a.ClipLength("pulando"), std::out_of_range);
}

TEST_F(AnimFixture, TriggerSetTwiceBeforeConsumptionFiresOnce) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("a", Clip("a", 1));
    c->AddState("b", Clip("b", 1));
    c->AddTransition("a", "b", "gatilho_troca");
    c->AddTransition("b", "a", "gatilho_troca");
    auto& anim = AnimatorOn(engine.Create("o"), c);
    anim.SetTrigger("gatilho_troca");
    anim.SetTrigger("gatilho_troca");
    engine.Frame(0.1);
    EXPECT_EQ(anim.CurrentStateName(), "b");
    EXPECT_FALSE(anim.IsTriggerSet("gatilho_troca"));
    engine.Frame(0.1);
    EXPECT_EQ(anim.CurrentStateName(), "b");
}

TEST_F(AnimFixture, TriggerStaysSetUntilAStateCanTakeIt) {
    auto& a = AnimatorOn(engine.Create("Bibo"), Personagem());
    a.SetTrigger("gatilho_saindo");  // "fora" has no way out on this trigger
    engine.Frame(0.1);
    EXPECT_EQ(a.CurrentStateName(), "fora");
    EXPECT_TRUE(a.IsTriggerSet("gatilho_saindo"));
    a.SetTrigger("gatilho_entrando");
    Frames(4, 0.25);  // the walk in ends exactly now
    EXPECT_EQ(a.CurrentStateName(), "parado");
    engine.Frame(0.25);  // and the waiting trigger sends it out
    EXPECT_EQ(a.CurrentStateName(), "saindo");
    EXPECT_FALSE(a.IsTriggerSet("gatilho_saindo"));
    a.ResetTrigger("gatilho_entrando");
    EXPECT_FALSE(a.IsTriggerSet("gatilho_entrando"));
}

TEST_F(AnimFixture, TriggerSetOnAFreshObjectIsTakenInItsFirstFrame) {
    ObjectTemplate contador{"contador", [](SceneObject& o) {
                                auto c = std::make_shared<AnimatorController>();
                                c->AddState("vazio", nullptr);
                                c->AddState("combo", AnimFixture::Clip("combo", 2));
                                c->AddTransition("vazio", "combo", "gatilho_txt_combo");
                                o.Add<Animator>().SetController(c);
                            }};
    auto& obj = engine.Instantiate(contador, {1, 2, 0});
    obj.Get<Animator>()->SetTrigger("gatilho_txt_combo");
    engine.Frame(0.1);
    EXPECT_EQ(obj.Get<Animator>()->CurrentStateName(), "combo");
}

TEST_F(AnimFixture, SpeedTwoHalvesTheTime) {
    auto& a = AnimatorOn(engine.Create("Norvina"), Personagem());
    a.SetSpeed(2);
    a.SetTrigger("gatilho_entrando");
    engine.Frame(0.25);
    EXPECT_NEAR(a.NormalizedTime(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(a.CurrentStateDuration(), 0.5);
    EXPECT_DOUBLE_EQ(a.CurrentClipLength(), 1.0);  // the clip itself is as long as ever
    engine.Frame(0.25);
    EXPECT_EQ(a.CurrentStateName(), "parado");

    a.SetSpeed(0);  // paused: time stands, triggers still switch states
    a.SetTrigger("gatilho_hit");
    engine.Frame(0.25);
    EXPECT_EQ(a.CurrentStateName(), "hit");
    EXPECT_DOUBLE_EQ(a.StateTime(), 0);
    EXPECT_THROW(a.SetSpeed(-1), std::invalid_argument);
}

TEST_F(AnimFixture, StateSpeedMultipliesTheAnimatorSpeed) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("rapido", Clip("rapido", 1), false, /*speed=*/4);
    auto& a = AnimatorOn(engine.Create("o"), c);
    a.SetSpeed(0.5f);
    engine.Frame(0.25);
    EXPECT_NEAR(a.NormalizedTime(), 0.5, 1e-9);
}

// A mouth: neutral loops; happy and startled play once and return to neutral.
std::shared_ptr<AnimatorController> Boca() {
    auto neutra = AnimFixture::Clip("neutra", 1);
    neutra->Sprite("boca").Key(0, "boca_neutra.svg");
    auto feliz = AnimFixture::Clip("feliz", 0.6);
    feliz->Sprite("boca").Key(0, "boca_feliz.svg");
    auto espanto = AnimFixture::Clip("espanto", 0.6);
    espanto->Sprite("boca").Key(0, "boca_espanto.svg");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("neutra", neutra, /*loop=*/true);
    c->AddState("feliz", feliz);
    c->AddState("espanto", espanto);
    c->AddAnyStateTransition("feliz", "gatilho_boca_feliz");
    c->AddAnyStateTransition("espanto", "gatilho_boca_espanto");
    c->AddExitTransition("feliz", "neutra");
    c->AddExitTransition("espanto", "neutra");
    return c;
}

TEST_F(AnimFixture, ExitTimeReturnsTheMouthToNeutral) {
    auto& cabeca = engine.Create("cabeca");
    auto& boca = engine.Create("boca", &cabeca).Add<animtest::FakeDrawing>();
    auto& a = AnimatorOn(cabeca, Boca());
    engine.Frame(0.1);
    EXPECT_EQ(boca.sprite, "boca_neutra.svg");

    a.SetTrigger("gatilho_boca_feliz");
    engine.Frame(0.25);
    EXPECT_EQ(a.CurrentStateName(), "feliz");
    EXPECT_EQ(boca.sprite, "boca_feliz.svg");
    Frames(2, 0.25);  // 0.75 s: the 0.6 s clip ended 0.15 s ago
    EXPECT_EQ(a.CurrentStateName(), "neutra");
    EXPECT_NEAR(a.StateTime(), 0.15, 1e-9);
    EXPECT_EQ(boca.sprite, "boca_neutra.svg");

    a.SetTrigger("gatilho_boca_espanto");
    engine.Frame(0.1);
    a.SetTrigger("gatilho_boca_feliz");  // a new expression cuts the old one short
    engine.Frame(0.1);
    EXPECT_EQ(a.CurrentStateName(), "feliz");
}

TEST_F(AnimFixture, UnscaledAnimatorRunsWhileTheGameIsPaused) {
    auto& scaled = AnimatorOn(engine.Create("jogo"), Personagem());
    auto& menu = AnimatorOn(engine.Create("menu"), Personagem());
    menu.unscaledTime = true;
    engine.TimeData().timeScale = 0;
    Frames(3, 0.1);
    EXPECT_DOUBLE_EQ(scaled.StateTime(), 0);
    EXPECT_NEAR(menu.StateTime(), 0.3, 1e-9);
}

TEST_F(AnimFixture, BoolAndIntParametersChooseTheTransition) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("andando", ParameterType::Bool);
    c->AddParameter("nivel", ParameterType::Int, 1);
    c->AddState("parado", Clip("parado", 1), true);
    c->AddState("andar", Clip("andar", 1), true);
    c->AddState("festa", Clip("festa", 1));
    c->AddCondition(c->AddTransition("parado", "andar", ""), "andando", Compare::IsTrue);
    c->AddCondition(c->AddTransition("andar", "parado", ""), "andando", Compare::IsFalse);
    c->AddCondition(c->AddTransition("parado", "festa", ""), "nivel", Compare::Greater, 2);
    auto& a = AnimatorOn(engine.Create("o"), c);
    EXPECT_EQ(a.GetInt("nivel"), 1);

    a.SetBool("andando", true);
    engine.Frame(0.1);
    EXPECT_EQ(a.CurrentStateName(), "andar");
    engine.Frame(0.1);  // a bool is not consumed: it holds the state
    EXPECT_EQ(a.CurrentStateName(), "andar");
    a.SetBool("andando", false);
    a.SetInt("nivel", 3);
    engine.Frame(0.1);
    EXPECT_EQ(a.CurrentStateName(), "parado");
    engine.Frame(0.1);
    EXPECT_EQ(a.CurrentStateName(), "festa");
}

TEST_F(AnimFixture, UnknownParameterIsLoggedOnceAndChangesNothing) {
    Log::Capture log;
    auto& a = AnimatorOn(engine.Create("Belota"), Personagem());
    a.SetTrigger("gatilho_entrado");
    a.SetTrigger("gatilho_entrado");
    a.SetBool("gatilho_hit", true);  // a trigger, not a bool
    engine.Frame(0.1);
    EXPECT_EQ(a.CurrentStateName(), "fora");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("animator on 'Belota' has no parameter 'gatilho_entrado'"));
    EXPECT_TRUE(log.Contains("'gatilho_hit' is a trigger parameter, not a bool"));
}

TEST_F(AnimFixture, PlayStateJumpsToAStateFromItsStart) {
    auto& a = AnimatorOn(engine.Create("Presente1"), Personagem());
    a.PlayState("saindo", 0.5);
    EXPECT_EQ(a.CurrentStateName(), "saindo");
    EXPECT_NEAR(a.StateTime(), 0.4, 1e-9);
    a.PlayState("saindo");
    EXPECT_DOUBLE_EQ(a.StateTime(), 0);
    EXPECT_THROW(a.PlayState("Itens_bau"), std::invalid_argument);
}

TEST_F(AnimFixture, InactiveOrDestroyedAnimatorsStandStill) {
    auto& obj = engine.Create("o");
    auto& a = AnimatorOn(obj, Personagem());
    a.SetTrigger("gatilho_entrando");
    engine.Frame(0.1);
    obj.SetActive(false);
    obj.SetActive(true);  // off and on in one frame: still advanced once
    engine.Frame(0.1);
    EXPECT_NEAR(a.StateTime(), 0.2, 1e-9);
    obj.SetActive(false);
    Frames(3, 0.1);
    EXPECT_NEAR(a.StateTime(), 0.2, 1e-9);
    obj.SetActive(true);
    engine.Frame(0.1);
    EXPECT_NEAR(a.StateTime(), 0.3, 1e-9);
    engine.Destroy(obj);
    Frames(2, 0.1);  // no crash once it is gone
}

TEST_F(AnimFixture, CloneKeepsStateAndParametersButNotHandlers) {
    auto clip = Clip("bate", 1);
    clip->Event(0.5, "Bateu");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("bate", clip);
    c->AddState("hit", nullptr);
    c->AddAnyStateTransition("hit", "gatilho_hit");
    auto& original = engine.Create("Quinzo");
    auto& a = AnimatorOn(original, c);
    int calls = 0;  // the handler knows the original only
    a.OnEvent("Bateu", [&](const AnimationEvent&) { ++calls; });
    engine.Frame(0.25);
    auto& b = *engine.Instantiate(original, {0, 0, 0}).Get<Animator>();
    EXPECT_EQ(b.CurrentStateName(), "bate");
    EXPECT_DOUBLE_EQ(b.StateTime(), 0.25);

    Log::Capture log;
    engine.Frame(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("animator on 'Quinzo': clip event 'Bateu' has no handler"));
    b.SetTrigger("gatilho_hit");
    engine.Frame(0.1);
    EXPECT_EQ(a.CurrentStateName(), "bate");
    EXPECT_EQ(b.CurrentStateName(), "hit");
}

TEST(Animation, AnimatorWithoutTheSystemSaysHowToInstallIt) {
    Engine engine;
    engine.RegisterScene("cena", [](Scene&) {});
    engine.LoadSceneNow("cena");
    Log::Capture log;
    engine.Create("a").Add<Animator>();
    engine.Create("b").Add<Animator>();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(
        log.Contains("no AnimationSystem is installed: create a platform::AnimationSystem"));
}

TEST_F(AnimFixture, ControllerMistakesAreRefusedWithTheirFix) {
    struct Case {
        const char* name;
        std::function<void(AnimatorController&)> build;
        const char* fragment;
    };
    const Case cases[] = {
        {"no condition", [](AnimatorController& c) { c.AddTransition("a", "b", ""); },
         "neither a condition nor an exit time"},
        {"missing target", [](AnimatorController& c) { c.AddTransition("a", "z", "gatilho_z"); },
         "leads to a state the controller lacks"},
        {"duplicate state", [](AnimatorController& c) { c.AddState("a", nullptr); },
         "already has a state 'a'"},
        {"undeclared parameter",
         [](AnimatorController& c) {
             c.AddCondition(c.AddTransition("a", "b", ""), "x", Compare::IsTrue);
         },
         "does not declare"},
    };
    for (auto& k : cases) {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("a", nullptr);
        c->AddState("b", nullptr);
        try {
            k.build(*c);
            AnimatorOn(engine.Create("o"), c);
            ADD_FAILURE() << k.name << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(k.fragment), std::string::npos)
                << k.name << ": " << e.what();
        }
    }
}

TEST_F(AnimFixture, ZeroLengthStatesChainedByExitTimeDoNotHang) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("a", nullptr);
    c->AddState("b", nullptr);
    c->AddExitTransition("a", "b");
    c->AddExitTransition("b", "a");
    auto& a = AnimatorOn(engine.Create("o"), c);
    engine.Frame(0.1);
    EXPECT_TRUE(a.IsInState("a") || a.IsInState("b"));
}

}  // namespace
