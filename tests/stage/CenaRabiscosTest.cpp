#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "StageSceneFixture.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/AssetPath.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/TrailDrawer.h"
#include "stage/TrailMouse.h"

namespace stage_test {
namespace {

TEST_F(CenaDoPalco, SeteRabiscosCadaUmComSeuJeito) {
    Run(0.05);
    std::set<std::string> pontas;
    std::set<float> larguras;
    for (auto& [nome, obj] : rabiscos->rabiscosPorPersonagem) {
        ASSERT_TRUE(obj);
        SCOPED_TRACE(ToString(nome));
        auto* m = obj->Get<TrailMouse>();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->render && m->particle && m->audioSource);
        auto* tip = dynamic_cast<platform::SpriteDisplay*>(m->render.Get());
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(std::filesystem::exists(platform::AssetPath(tip->sprite.file)));
        pontas.insert(tip->sprite.file);
        larguras.insert(obj->GetOrThrow<platform::TrailDrawer>().startWidth);
        EXPECT_TRUE(m->audioSource->Clip());
        EXPECT_TRUE(m->audioSource->Loop());
        EXPECT_EQ(obj->ActiveSelf(), nome == PersonagensNome::QUINZO);
    }
    EXPECT_EQ(pontas.size(), 7u);
    EXPECT_GE(larguras.size(), 5u);
}

const platform::Camera& Camera() {
    return *platform::Camera::Main();
}

TEST_F(CenaDoPalco, RabiscoSegueODedoNaCenaESomeNaColeta) {
    Run(0.05);
    auto& input = rt.Input();
    input.MouseButton(0, true, {300, 400});
    Run(0.02);
    for (int i = 1; i <= 10; ++i) {
        input.MouseMoved({300.f + 30 * i, 400});
        Run(0.02);
    }
    auto& m = *rabiscos->currentEnabled->Get<TrailMouse>();
    EXPECT_TRUE(m.render->Enabled());
    EXPECT_NEAR(m.Obj().Position().x, Camera().ScreenToWorld({600, 400}).x, 1e-3f);
    rabiscos->Hide();
    Run(0.04);
    EXPECT_FALSE(m.Enabled());
    EXPECT_FALSE(m.render->Enabled());
    const auto antes = m.Obj().Position();
    input.MouseMoved({900, 300});
    Run(0.1);
    EXPECT_EQ(m.Obj().Position(), antes);
}

}  // namespace
}  // namespace stage_test
