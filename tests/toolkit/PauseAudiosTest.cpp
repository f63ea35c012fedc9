#include "toolkit/PauseAudios.h"

#include <gtest/gtest.h>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "toolkit/Util.h"

using platform::SceneObject;
using platform::SoundClip;
using platform::SoundPlayer;

namespace {

struct PauseAudiosTest : ::testing::Test {
    platform::Engine engine;
    std::vector<SoundPlayer*> players;
    void SetUp() override {
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
        SceneObject& gerente = engine.Create("SoundManager");
        gerente.SetTag("SoundManager");
        for (int i = 0; i < 4; ++i) {
            auto& p = gerente.Add<SoundPlayer>();
            p.SetClip(std::make_shared<SoundClip>("tom", std::vector<float>(8000 * 30), 8000));
            players.push_back(&p);
        }
    }
    void TearDown() override { PauseAudios::PauseOrStartAll(false); }
};

}  // namespace

TEST_F(PauseAudiosTest, PausarParaTodosERetomarSoRetomaOPrimeiro) {
    for (auto* p : players) p->Play();
    engine.Frame(0.25);
    PauseAudios::PauseOrStartAll(true);
    EXPECT_TRUE(PauseAudios::PauseAll());
    for (auto* p : players) EXPECT_TRUE(p->IsPaused());
    const double posicao = players[0]->TimeSeconds();
    engine.Frame(0.25);
    PauseAudios::PauseOrStartAll(false);
    EXPECT_FALSE(PauseAudios::PauseAll());
    EXPECT_TRUE(players[0]->IsPlaying());
    EXPECT_DOUBLE_EQ(players[0]->TimeSeconds(), posicao);  // goes on from where it was
    for (size_t i = 1; i < players.size(); ++i) EXPECT_TRUE(players[i]->IsPaused()) << i;
}

TEST_F(PauseAudiosTest, PlayAudioSourceNaPausaNaoComecaNemReinicia) {
    players[1]->Play();
    engine.Frame(0.5);
    PauseAudios::PauseOrStartAll(true);
    players[1]->UnPause();  // something that ignores the switch, like the time warning
    const double posicao = players[1]->TimeSeconds();
    Util::PlayAudioSource(players[1]);
    Util::PlayAudioSource(players[2]);
    Util::PlayAudioSource(nullptr);
    EXPECT_DOUBLE_EQ(players[1]->TimeSeconds(), posicao);
    EXPECT_FALSE(players[2]->IsPlaying());
    PauseAudios::PauseOrStartAll(false);
    Util::PlayAudioSource(players[2]);
    EXPECT_TRUE(players[2]->IsPlaying());
}
