#include <gtest/gtest.h>

#include "platform/core/Json.h"

using namespace platform;

TEST(Json, ReadsValuesInOrderAndRoundTrips) {
    auto v = JsonValue::Parse(
        R"({"tempoDeJogo": 75, "nome": "Missão", "niveis": [25, 60.5], "b": true})", "jogo.json");
    EXPECT_EQ(v["tempoDeJogo"].AsInt(), 75);
    EXPECT_EQ(v["nome"].AsString(), "Missão");
    EXPECT_FLOAT_EQ(v["niveis"][1].AsFloat(), 60.5f);
    EXPECT_EQ(v.Keys(), (std::vector<std::string>{"tempoDeJogo", "nome", "niveis", "b"}));
    EXPECT_EQ(v.GetInt("ausente", 3), 3);
    EXPECT_EQ(JsonValue::Parse(v.Dump()).Dump(), v.Dump());
    EXPECT_EQ(v.Dump(), R"({"tempoDeJogo":75,"nome":"Missão","niveis":[25,60.5],"b":true})");
}

TEST(Json, MistakesNameTheFileAndTheMember) {
    auto v = JsonValue::Parse(R"({"niveis": [25, "x"], "n": 2.5, "grande": 1e300})", "jogo.json");
    const std::string fundo(100000, '[');
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { (void)v["niveis"][1].AsInt(); }, "jogo.json: niveis[1] must be a number"},
        {[&] { (void)v["niveis"][5]; }, "jogo.json: niveis has 2 entries"},
        {[&] { (void)v["tempo"]; }, "jogo.json has no member 'tempo'"},
        {[&] { (void)v["n"].AsInt(); }, "jogo.json: n must be a whole number"},
        {[] { (void)JsonValue::Parse("{", "x.json"); }, "x.json: not valid JSON"},
        {[&] { (void)v["grande"].AsFloat(); }, "grande must be a number a float holds, not 1e+300"},
        {[&] { (void)JsonValue::Parse(fundo, "fundo.json"); }, "fundo.json: nested deeper than 64"},
        {[] { (void)JsonValue::ReadFile("/nao/existe.json"); }, "/nao/existe.json: cannot be read"},
    };
    for (auto& [call, message] : cases) {
        try {
            call();
            ADD_FAILURE() << "expected: " << message;
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}
