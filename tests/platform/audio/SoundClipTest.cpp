#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/WavFile.h"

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
