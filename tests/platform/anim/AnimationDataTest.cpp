#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "AnimFixture.h"
#include "platform/anim/AnimationLibrary.h"

using namespace platform;
using animtest::AnimFixture;
using animtest::FakeDrawing;

namespace {

const char* kPersonagem = R"({
  "clips": [
    {"name": "fora", "tracks": [
      {"property": "position", "keys": [{"time": 0, "value": [-12, 0]}]}]},
    {"name": "entrando", "length": 1.2,
     "tracks": [
       {"path": "", "property": "position",
        "keys": [{"time": 0, "value": [-12, 0]}, {"time": 1, "value": [-4, 0], "ease": "easeOut"}]},
       {"path": "cabeca/boca", "property": "color",
        "keys": [{"time": 0, "value": "#FF000080"}, {"time": 1, "value": [0, 0, 1, 1]}]},
       {"path": "cabeca/boca", "property": "sprite", "keys": [{"time": 0, "value": "boca.svg"}]}],
     "events": [{"time": 1.2, "function": "Chegou", "argument": "direito"}]},
    {"name": "parado", "tracks": []}
  ],
  "controllers": [
    {"name": "personagem", "default": "fora",
     "states": [{"name": "fora", "clip": "fora"},
                {"name": "entrando", "clip": "entrando"},
                {"name": "parado", "clip": "parado", "loop": true}],
     "transitions": [{"from": "fora", "to": "entrando", "trigger": "gatilho_entrando"},
                     {"from": "entrando", "to": "parado", "exitTime": 1},
                     {"from": "*", "to": "fora", "trigger": "gatilho_saindo",
                      "canTransitionToSelf": false}]}
  ]
})";

TEST_F(AnimFixture, SceneDataDefinesClipsAndControllersThatPlay) {
    const AnimationLibrary library = ParseAnimationLibrary(kPersonagem, "personagem.json");
    EXPECT_DOUBLE_EQ(library.Clip("entrando")->Length(), 1.2);
    EXPECT_DOUBLE_EQ(library.Clip("fora")->Length(), 0);

    auto& obj = engine.Create("Rutero");
    auto& cabeca = engine.Create("cabeca", &obj);
    auto& boca = engine.Create("boca", &cabeca).Add<FakeDrawing>();
    auto& a = obj.Add<Animator>();
    a.SetController(library.Controller("personagem"));
    std::string chegou;
    a.OnEvent("Chegou", [&](const AnimationEvent& e) { chegou = e.argument; });

    a.SetTrigger("gatilho_entrando");
    engine.Frame(0.5);
    EXPECT_EQ(a.CurrentStateName(), "entrando");
    EXPECT_FLOAT_EQ(obj.localPosition.x, -12 + 8 * 0.75f);  // eased out: three quarters there
    EXPECT_NEAR(boca.color.a, 0.5f * (128 / 255.f) + 0.5f, 1e-5);
    EXPECT_EQ(boca.sprite, "boca.svg");
    Frames(2, 0.5);
    EXPECT_EQ(a.CurrentStateName(), "parado");
    EXPECT_EQ(chegou, "direito");
}

TEST(AnimationData, BadClipIsRejectedWithItsPlaceAndTheFix) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    const Case cases[] = {
        {R"({"clips": [{"name": "a", "tracks": [)", "not valid JSON"},
        {R"({"clip": []})", "unknown member 'clip' (expected: clips, controllers)"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "posicao", "keys": []}]}]})",
         "clips[0] 'a'.tracks[0].property: unknown property 'posicao'"},
        {R"({"clips": [{"name": "a", "tracks": [{"proprety": "alpha", "keys": []}]}]})",
         "unknown member 'proprety'"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "alpha", "keys": []}]}]})",
         "has no keys"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "alpha",
              "keys": [{"time": -1, "value": 1}]}]}]})",
         "tracks[0].keys[0]: clip 'a', alpha track of the animated object: a key at -1 s"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "position",
              "keys": [{"time": 0, "value": [1]}]}]}]})",
         "keys[0].value: expected [x, y] or [x, y, z]"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "color",
              "keys": [{"time": 0, "value": "#GG0000"}]}]}]})",
         "'#GG0000' is not a colour"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "alpha",
              "keys": [{"time": 0, "value": 1, "ease": "bounce"}]}]}]})",
         "unknown ease 'bounce'"},
        {R"({"clips": [{"name": "a", "length": 1, "tracks": [{"property": "active",
              "keys": [{"time": 2, "value": true}]}]}]})",
         "is 1 s long"},
        {R"({"clips": [{"name": "a"}, {"name": "a"}]})", "a second clip named 'a'"},
        {R"({"controllers": [{"name": "c", "states": [{"name": "s"}]},
                             {"name": "c", "states": [{"name": "s"}]}]})",
         "controllers[1]: two controllers are named 'c'"},
        {R"({"controllers": [{"name": "c", "states": [{"name": "s", "clip": "nenhum"}]}]})",
         "controllers[0] 'c'.states[0].clip: no clip 'nenhum'"},
        {R"({"controllers": [{"name": "c", "states": [{"name": "s"}, {"name": "t"}],
              "transitions": [{"from": "s", "to": "t"}]}]})",
         "neither a condition nor an exit time"},
    };
    for (auto& k : cases) {
        try {
            ParseAnimationLibrary(k.json, "vitrine.json");
            ADD_FAILURE() << "accepted: " << k.json;
        } catch (const AnimationDataError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("vitrine.json", 0), 0u) << message;
            EXPECT_NE(message.find(k.fragment), std::string::npos) << message;
        }
    }
}

TEST(AnimationData, LoadingAMissingFileNamesThePath) {
    try {
        LoadAnimationLibrary("/nao/existe/animacoes.json");
        FAIL() << "a missing file must be refused";
    } catch (const AnimationDataError& e) {
        EXPECT_NE(std::string(e.what()).find("/nao/existe/animacoes.json"), std::string::npos);
    }
}

}  // namespace
