#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/core/DiskCache.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

TEST(SoundClip, LengthComesFromTheSamplesAndTheRate) {
    const int16_t pcm[] = {0, 16384, -32768, 32767};
    auto clip = SoundClip::FromPcm16("quatro", pcm, 8000);
    EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 4.0 / 8000);
    EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -1.f);
    EXPECT_EQ(clip->ToPcm16()[3], 32767);
}

TEST(SoundClip, ARateOutOfRangeIsRefusedAndNotANumberIsSilenced) {
    EXPECT_THROW(SoundClip("lento", {0.f}, 100), std::invalid_argument);
    SoundClip clip("estragado", {std::numeric_limits<float>::quiet_NaN(), 2.f}, 8000);
    EXPECT_EQ(clip.Samples()[0], 0.f);
    EXPECT_EQ(clip.ToPcm16()[1], 32767);  // held at full scale, not wrapped round
}

uint32_t Read32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
    return v;
}

TEST(SoundClip, AWavFileHoldsTheClipAsSixteenBitMono) {
    SoundClip clip("tres", {0.f, 0.5f, -0.5f}, 22050);
    const std::string path =
        testing::TempDir() + "clip_test_" + std::to_string(::getpid()) + ".wav";
    WriteWav(clip, path);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Read32(bytes, 4), 36u + 6u);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Read32(bytes, 24), 22050u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(Read32(bytes, 40), 6u);
    EXPECT_EQ(int16_t(uint8_t(bytes[46]) | uint8_t(bytes[47]) << 8), 16384);
    std::remove(path.c_str());
    EXPECT_THROW(WriteWav(clip, "/nao/existe/clip.wav"), std::runtime_error);
}

}  // namespace

TEST(SoundClip, SixteenBitSamplesRoundHalfAwayFromZeroAndHoldAtFullScale) {
    std::vector<float> samples;
    for (int v = -32770; v <= 32770; ++v)
        for (float f : {0.f, 0.25f, 0.5f, 0.75f}) samples.push_back((float(v) + f) / 32768.f);
    for (float s : {-2.f, 2.f, 1.f, -1.f, 1e-9f, -1e-9f, -0.f}) samples.push_back(s);
    const platform::SoundClip clip("sweep", samples, 44100);
    const auto pcm = clip.ToPcm16();
    ASSERT_EQ(pcm.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const long want = std::clamp(std::lround(double(samples[i]) * 32768.0), -32768L, 32767L);
        ASSERT_EQ(pcm[i], want) << samples[i];
    }
    // Through 16 bits and back, a clip plays the very same samples.
    const auto again = platform::SoundClip::FromPcm16("again", pcm, 44100);
    EXPECT_EQ(again->ToPcm16(), pcm);
}

TEST(SoundLibrary, ASoundMadeOnceIsReadBackFromTheDiskCacheAsItPlayed) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "sound_cache";
    std::filesystem::remove_all(dir);
    platform::DiskCache::SetDirectory(dir);
    int made = 0;
    auto recipe = [&made] {
        ++made;
        std::vector<float> s(2000);
        for (size_t i = 0; i < s.size(); ++i) s[i] = float(std::sin(double(i) * 0.05) * 0.7);
        return std::make_shared<const platform::SoundClip>("tone", s, 22050);
    };
    std::vector<int16_t> first;
    {
        platform::SoundLibrary start;  // the first start makes it
        start.AddRecipe("tone", recipe);
        first = start.Get("tone")->ToPcm16();
    }
    {
        platform::SoundLibrary next;  // the next one reads it back
        next.AddRecipe("tone", recipe);
        const auto clip = next.Get("tone");
        EXPECT_EQ(made, 1);
        EXPECT_EQ(clip->SampleRate(), 22050);
        EXPECT_EQ(clip->SampleCount(), 2000u);
        EXPECT_EQ(clip->ToPcm16(), first);
        EXPECT_NEAR(clip->Samples()[100], std::sin(5.0) * 0.7, 1e-4);
        EXPECT_EQ(clip->Name(), "tone");
    }
    // A damaged copy is found when first played: made again, said once, and the same sound.
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::fstream f(e.path(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(1000);
        f.put('\x7f');
    }
    platform::Log::Capture log;
    platform::SoundLibrary damaged;
    damaged.AddRecipe("tone", recipe);
    const auto clip = damaged.Get("tone");
    EXPECT_EQ(clip->ToPcm16(), first);
    EXPECT_EQ(clip->ToPcm16(), first);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(log.Lines().size(), 1u);
    platform::DiskCache::SetDirectory({});
}
