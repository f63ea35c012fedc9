#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Synth.h"

using namespace platform::synth;

namespace {

// 441 Hz: exactly 100 samples per cycle, so a loop of whole cycles is periodic.
constexpr double kHz = 441;

TEST(Synth, ALoopingTrackCarriesWhatRingsPastItsEndOverToItsStart) {
    Track loop(0.1, true), once(0.1, false);
    for (Track* t : {&loop, &once})
        t->Render(0.09, 0.02, [](double s) { return float(std::sin(2 * kPi * kHz * s)); });
    // 0.09 s in, the tone has 0.01 s (441 samples) to go past the end: they land at the start.
    const size_t n = loop.Size(), past = size_t(0.01 * kSampleRate);
    for (size_t i : {size_t(0), size_t(25), past - 1})
        EXPECT_NEAR(loop.Samples()[i], std::sin(2 * kPi * kHz * double(past + i) / kSampleRate),
                    1e-4);
    EXPECT_EQ(loop.Samples()[past], 0.f);
    EXPECT_EQ(once.Samples()[0], 0.f);
    EXPECT_EQ(loop.Samples()[n - 1], once.Samples()[n - 1]);
}

TEST(Synth, FilteringALoopKeepsItsSeamAsSmoothAsItsMiddle) {
    Track loop(0.1, true);
    Noise noise(7);
    loop.Render(0, 0.1,
                [&](double s) { return float(std::sin(2 * kPi * kHz * s)) + 0.2f * noise.Next(); });
    Filter(loop, Biquad::LowPass(300));
    RemoveDc(loop);
    const auto& s = loop.Samples();
    const size_t n = s.size();
    // A smooth signal is well predicted from its last two samples; a seam that breaks is not.
    auto miss = [&](size_t i) {  // how badly sample i is predicted, round the loop
        const float a = s[(i + n - 2) % n], b = s[(i + n - 1) % n];
        return std::fabs(s[i] - (2 * b - a));
    };
    float worstInside = 0;
    for (size_t i = 2; i < n; ++i) worstInside = std::max(worstInside, miss(i));
    EXPECT_LE(std::max(miss(0), miss(1)), worstInside);
}

}  // namespace
