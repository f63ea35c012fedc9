#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

/// Where the sound goes: nowhere (no system), OpenAL's null device, or a device that is missing.
enum class Output { NoSystem, NullDevice, MissingDevice };

std::shared_ptr<const SoundClip> OneSecondTone(const char* name = "tom") {
    std::vector<float> samples(8000);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.3f * float(i));
    return std::make_shared<SoundClip>(name, std::move(samples), 8000);
}

struct SoundPlayerTest : ::testing::TestWithParam<Output> {
    Log::Capture log;  // the missing device's warning stays out of the test output
    std::unique_ptr<AudioSystem> audio;
    Engine engine;
    SceneObject* object = nullptr;
    std::shared_ptr<const SoundClip> clip = OneSecondTone();

    void SetUp() override {
        if (GetParam() != Output::NoSystem) {
            const char* device = GetParam() == Output::MissingDevice ? "sem-placa-de-som" : "";
            audio = std::make_unique<AudioSystem>(AudioOutput::Null, device);
        }
        engine.RegisterScene("som", [](Scene&) {});
        engine.LoadSceneNow("som");
        object = &engine.Create("SoundManager");
    }
    SoundPlayer& AddPlayer() {
        return object->Add<SoundPlayer>([&](SoundPlayer& p) { p.SetClip(clip); });
    }
    void Advance(double seconds) { engine.Frame(seconds); }
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, SoundPlayerTest,
                         ::testing::Values(Output::NoSystem, Output::NullDevice,
                                           Output::MissingDevice));

TEST_P(SoundPlayerTest, AHigherPitchEndsTheClipSooner) {
    struct Case {
        float pitch;
        double stillPlayingAt, overAt;
    };
    for (Case c : {Case{1.f, 0.95, 1.05}, Case{1.5f, 0.6, 0.7}, Case{0.8f, 1.2, 1.3}}) {
        SCOPED_TRACE(c.pitch);
        SoundPlayer& player = AddPlayer();
        player.SetPitch(c.pitch);
        player.Play();
        Advance(c.stillPlayingAt);
        EXPECT_TRUE(player.IsPlaying());
        EXPECT_NEAR(player.TimeSeconds(), c.stillPlayingAt * c.pitch, 1e-6);
        Advance(c.overAt - c.stillPlayingAt);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(player.TimeSeconds(), 0);
    }
}

TEST_P(SoundPlayerTest, PauseHoldsThePositionAndResumeGoesOnFromIt) {
    SoundPlayer& player = AddPlayer();
    player.Play();
    Advance(0.3);
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.IsPaused());
    Advance(5);  // far longer than the clip: a paused player never runs out
    EXPECT_NEAR(player.TimeSeconds(), 0.3, 1e-9);
    player.Resume();
    EXPECT_TRUE(player.IsPlaying());
    Advance(0.65);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.TimeSeconds(), 0.95, 1e-9);
    Advance(0.1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_P(SoundPlayerTest, StopRewindsAndPlayAlwaysStartsOver) {
    SoundPlayer& player = AddPlayer();
    player.Play();
    Advance(0.4);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.TimeSeconds(), 0);
    player.UnPause();  // nothing to resume after a stop
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    Advance(0.6);
    player.Play();  // while playing: from the start again
    Advance(0.6);
    EXPECT_TRUE(player.IsPlaying());
    player.Pause();
    player.Play();  // while paused: from the start too
    EXPECT_EQ(player.TimeSeconds(), 0);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_P(SoundPlayerTest, ALoopPlaysOnAndEndsItsLapWhenTheLoopIsSwitchedOff) {
    SoundPlayer& player = AddPlayer();
    player.SetLoop(true);
    player.Play();
    Advance(2.25);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.TimeSeconds(), 0.25, 1e-9);
    player.SetLoop(false);
    Advance(0.7);
    EXPECT_TRUE(player.IsPlaying());
    Advance(0.1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_P(SoundPlayerTest, SoundRunsOnRealTimeSoAZeroTimeScaleDoesNotHoldIt) {
    SoundPlayer& player = AddPlayer();
    player.Play();
    Time::SetTimeScale(0);
    Advance(1.1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_P(SoundPlayerTest, ApplicationPauseHoldsOnlyWhatWasPlayingAndResumesOnlyThat) {
    SoundPlayer& music = AddPlayer();
    SoundPlayer& pausedByGame = AddPlayer();
    SoundPlayer& idle = AddPlayer();
    music.SetLoop(true);
    music.Play();
    pausedByGame.Play();
    pausedByGame.Pause();
    engine.ApplicationPause(true);
    EXPECT_FALSE(music.IsPlaying());
    Advance(3);
    engine.ApplicationPause(false);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.TimeSeconds(), 0, 1e-9);
    EXPECT_TRUE(pausedByGame.IsPaused());
    EXPECT_FALSE(idle.IsPlaying());

    // A player that the game paused during the application pause stays paused afterwards.
    engine.ApplicationPause(true);
    music.Pause();
    engine.ApplicationPause(false);
    EXPECT_TRUE(music.IsPaused());
}

TEST_P(SoundPlayerTest, AnInactivePlayerPlaysNothingAndDeactivationStopsIt) {
    SoundPlayer& player = AddPlayer();
    player.SetEnabled(false);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    player.SetEnabled(true);
    player.Play();
    object->SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    object->SetActive(true);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_P(SoundPlayerTest, PlayOnAwakeStartsWhenTheObjectComesAlive) {
    auto& later = engine.Create("Rabisco");
    later.SetActive(false);
    auto& player = later.Add<SoundPlayer>([&](SoundPlayer& p) {
        p.SetClip(clip);
        p.SetPlayOnAwake(true);
    });
    EXPECT_FALSE(player.IsPlaying());
    later.SetActive(true);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_P(SoundPlayerTest, APitchChangeMidwayKeepsThePositionReached) {
    SoundPlayer& player = AddPlayer();
    player.Play();
    Advance(0.5);
    player.SetPitch(2);
    Advance(0.2);
    EXPECT_NEAR(player.TimeSeconds(), 0.9, 1e-9);
    Advance(0.06);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_P(SoundPlayerTest, ANonPositivePitchIsRefusedWithAWarning) {
    SoundPlayer& player = AddPlayer();
    player.SetPitch(1.5f);
    log.Clear();
    for (float bad : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) player.SetPitch(bad);
    EXPECT_EQ(player.Pitch(), 1.5f);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("pitch must be above 0"));
    player.SetPitch(100);
    EXPECT_EQ(player.Pitch(), SoundPlayer::kMaxPitch);
}

TEST_P(SoundPlayerTest, TheRecorderSeesWhatPlayedWhereAndWithWhichPitch) {
    AudioRecorder recorder;
    SoundPlayer& click = AddPlayer();
    SoundPlayer& combo = AddPlayer();
    combo.SetClip(OneSecondTone("combo"));
    click.Play();
    Advance(0.25);
    combo.SetPitch(5 / 10.f + 1);
    combo.Play();
    click.Pause();
    auto plays = recorder.Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "tom");
    EXPECT_EQ(plays[0].object, "SoundManager");
    EXPECT_EQ(plays[1].clip, "combo");
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.5f);
    EXPECT_NEAR(plays[1].realSeconds - plays[0].realSeconds, 0.25, 1e-9);
    EXPECT_EQ(recorder.Events().back().kind, SoundEvent::Kind::Pause);
    EXPECT_NEAR(recorder.Events().back().positionSeconds, 0.25, 1e-9);
}

TEST_P(SoundPlayerTest, AClonedPlayerKeepsTheSettingsButNotThePlayback) {
    SoundPlayer& original = AddPlayer();
    original.SetPitch(1.2f);
    original.SetVolume(0.5f);
    original.SetLoop(true);
    original.Play();
    auto& copy = engine.Instantiate(*object, {});
    auto* player = copy.Get<SoundPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Clip(), clip);
    EXPECT_FLOAT_EQ(player->Pitch(), 1.2f);
    EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
    EXPECT_TRUE(player->Loop());
    EXPECT_FALSE(player->IsPlaying());
}

// The player's settings of music and effects volume: each group is heard at its own level,
// also the players sounding when it changes.
TEST_P(SoundPlayerTest, EachGroupIsHeardAtItsOwnVolume) {
    SoundPlayer& musica = AddPlayer();
    musica.SetGroup(SoundGroup::Music);
    musica.SetVolume(0.5f);
    SoundPlayer& efeito = AddPlayer();
    musica.Play();
    SoundPlayer::SetGroupVolume(SoundGroup::Music, 0.4f);
    SoundPlayer::SetGroupVolume(SoundGroup::Effects, 7.f);
    EXPECT_FLOAT_EQ(musica.HeardVolume(), 0.2f);
    EXPECT_FLOAT_EQ(musica.Volume(), 0.5f) << "the player's own volume is kept";
    EXPECT_FLOAT_EQ(efeito.HeardVolume(), 1.f) << "held within 0..1";
    SoundPlayer::SetGroupVolume(SoundGroup::Effects, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(SoundPlayer::GroupVolume(SoundGroup::Effects), 1.f);
    SoundPlayer::SetGroupVolume(SoundGroup::Music, 1.f);
    SoundPlayer::SetGroupVolume(SoundGroup::Effects, 1.f);
    EXPECT_EQ(engine.Instantiate(*object, {}).Get<SoundPlayer>()->Group(), SoundGroup::Music);
}

}  // namespace
