#pragma once
// The stage pieces of the match scene built into an empty scene with every engine service but
// the screen: a camera on the collecting view (centre (0,-1), half-height 5, 16x10 visible on
// the 1280x800 headless size) and the basket areas where the match puts them.
#include <gtest/gtest.h>

#include "platform/app/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "scenes/jogo/JogoPersonagens.h"
#include "scenes/jogo/JogoRabiscos.h"
#include "stage/Personagens.h"
#include "stage/Rabiscos.h"
#include "toolkit/PauseAudios.h"

namespace stage_test {

inline platform::RuntimeOptions SemTela() {
    platform::RuntimeOptions o;
    o.display = false;
    o.sound = false;
    return o;
}

struct CenaDoPalco : ::testing::Test {
    platform::Runtime rt{SemTela()};
    Personagens* personagens = nullptr;
    Rabiscos* rabiscos = nullptr;
    static constexpr platform::Vec2 kCestoDireito{5.9f, -4.5f};

    void SetUp() override {
        rt.GetEngine().RegisterScene("palco", [&](platform::Scene& s) {
            auto& cam = s.Create("camera");
            cam.SetTag("MainCamera");
            cam.localPosition = {0, -1, 0};
            cam.Add<platform::Camera>().orthographicSize = 5;
            s.Create("CestoDireito").localPosition = {kCestoDireito.x, kCestoDireito.y, 0};
            personagens = &BuildPersonagens(s, {0, -1}, {16, 10});
            rabiscos = &BuildRabiscos(s);
        });
        rt.GetEngine().LoadSceneNow("palco");
    }
    void TearDown() override { PauseAudios::PauseOrStartAll(false); }
    void Run(double seconds) { rt.Run(seconds, 0.02); }
};

}  // namespace stage_test
