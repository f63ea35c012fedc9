#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

std::shared_ptr<const SoundClip> Tone(double seconds) {
    std::vector<float> samples(size_t(seconds * 8000));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.3f * float(i));
    return std::make_shared<SoundClip>("tom", std::move(samples), 8000);
}

struct AudioSystemTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.RegisterScene("som", [](Scene&) {});
        engine.LoadSceneNow("som");
    }
    SoundPlayer& AddPlayer(SceneObject& object, double seconds = 1) {
        return object.Add<SoundPlayer>([&](SoundPlayer& p) { p.SetClip(Tone(seconds)); });
    }
};

TEST_F(AudioSystemTest, AMissingDeviceWarnsOnceAndEveryPlayerStillKeepsTime) {
    Log::Capture log;
    AudioSystem audio(AudioOutput::Null, "sem-placa-de-som");
    EXPECT_FALSE(audio.HasDevice());
    auto& object = engine.Create("SoundManager");
    std::vector<SoundPlayer*> players;
    for (int i = 0; i < 4; ++i) players.push_back(&AddPlayer(object));
    for (int round = 0; round < 3; ++round)
        for (auto* p : players) {
            p->Play();
            p->Pause();
            p->Resume();
        }
    engine.Frame(0.5);
    for (auto* p : players) EXPECT_TRUE(p->IsPlaying());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no audio device 'sem-placa-de-som' could be opened"));
    EXPECT_TRUE(log.Contains("the game runs silent"));
    EXPECT_EQ(audio.OpenVoices(), 0);
}

TEST_F(AudioSystemTest, TheNullDriverIsADeviceThatFollowsThePlayers) {
    Log::Capture log;
    AudioSystem audio(AudioOutput::Null);
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_TRUE(log.Lines().empty());
    auto& object = engine.Create("SoundManager");
    SoundPlayer& a = AddPlayer(object, 30);
    SoundPlayer& b = AddPlayer(object, 30);
    a.Play();
    b.Play();
    EXPECT_EQ(audio.SoundingVoices(), 2);
    a.Pause();
    EXPECT_EQ(audio.SoundingVoices(), 1);
    a.Resume();
    b.Stop();
    EXPECT_EQ(audio.SoundingVoices(), 1);
    object.SetActive(false);  // deactivation gives the voices back
    EXPECT_EQ(audio.SoundingVoices(), 0);
    EXPECT_EQ(audio.OpenVoices(), 0);
}

TEST_F(AudioSystemTest, PlayersOutliveTheirSystemAndTakeVoicesFromTheNextOne) {
    auto& object = engine.Create("SoundManager");
    SoundPlayer& player = AddPlayer(object, 30);
    {
        AudioSystem first(AudioOutput::Null);
        player.Play();
        EXPECT_EQ(first.SoundingVoices(), 1);
    }
    EXPECT_TRUE(player.IsPlaying());  // the logic does not need the system
    AudioSystem second(AudioOutput::Null);
    player.Pause();
    player.Resume();  // picked up by the new system where the clip has got to
    EXPECT_EQ(second.SoundingVoices(), 1);
    engine.Destroy(object);
    engine.Frame(0.02);
    EXPECT_EQ(second.OpenVoices(), 0);
}

TEST(SoundPlayerKept, APlayerThatOutlivesItsEngineInAStaticSlotIsSilentData) {
    AudioSystem audio(AudioOutput::Null);
    std::shared_ptr<SoundPlayer> kept;
    {
        Engine engine;
        engine.RegisterScene("som", [](Scene&) {});
        engine.LoadSceneNow("som");
        auto& player = engine.Create("Musica").Add<SoundPlayer>([](SoundPlayer& p) {
            p.SetClip(Tone(1));
            p.SetLoop(true);
        });
        player.Play();
        kept = player.Share<SoundPlayer>();
    }
    EXPECT_FALSE(kept->IsPlaying());
    kept->Play();
    EXPECT_FALSE(kept->IsPlaying());
    kept.reset();
    EXPECT_EQ(audio.OpenVoices(), 0);
}

}  // namespace
