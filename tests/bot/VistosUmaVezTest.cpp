// Counting things once each over frames, when the engine makes new ones where gone ones were.
#include "bot/VistosUmaVez.h"

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {

struct Marca : platform::Component {};

struct VistosNoMotor : ::testing::Test {
    platform::Engine engine;
    void SetUp() override {
        engine.RegisterScene("vazia", [](platform::Scene&) {});
        engine.LoadSceneNow("vazia");
    }
};

TEST_F(VistosNoMotor, ContaUmaVezOQueDuraECadaNovoMesmoNoLugarDeUmIdo) {
    VistosUmaVez<Marca> vistos;
    auto& fica = engine.Create("Fica").Add<Marca>();
    // One at a time made, seen for two frames and destroyed: the allocator tends to give each new
    // one the place of the one before, which must not make it the same.
    for (int i = 0; i < 20; ++i) {
        auto& obj = engine.Create("Passa");
        auto& passa = obj.Add<Marca>();
        for (int quadro = 0; quadro < 2; ++quadro) {
            vistos.EsqueceOsIdos();
            vistos.Ve(fica);
            vistos.Ve(passa);
            engine.Frame(0.02);
        }
        engine.Destroy(obj);
        engine.Frame(0.02);
    }
    EXPECT_EQ(vistos.Contados(), 21);
}

}  // namespace
