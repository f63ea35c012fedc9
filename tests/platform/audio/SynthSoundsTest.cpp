#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"

using namespace platform;

namespace {

struct Expected {
    const char* name;
    double minSeconds, maxSeconds;
    bool loops;
};

// One-shots short enough not to lag behind what the child did; the warning covers the last two
// seconds of a countdown; the music long enough not to wear thin, short enough to load fast.
const Expected kSounds[] = {
    {sounds::kClick, 0.1, 0.4, false},         {sounds::kPopPlastic, 0.05, 0.4, false},
    {sounds::kPopPaper, 0.05, 0.4, false},     {sounds::kPopMetal, 0.1, 0.7, false},
    {sounds::kPopGlass, 0.1, 0.8, false},      {sounds::kExplosionOrganic, 0.3, 1.2, false},
    {sounds::kBubble, 0.1, 0.5, false},        {sounds::kCombo, 0.3, 1.0, false},
    {sounds::kDeliveryRight, 0.3, 1.2, false}, {sounds::kDeliveryWrong, 0.3, 1.2, false},
    {sounds::kTick, 0.02, 0.15, false},        {sounds::kTimeRunningOut, 1.8, 2.2, false},
    {sounds::kScribble, 0.5, 3.0, true},       {sounds::kMusic, 16, 30, true},
    {sounds::kNotice, 0.3, 1.0, false},
};

std::shared_ptr<const SoundClip> Clip(const char* name) {
    return SoundLibrary::Shared().Get(name);
}

double Rms(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(count));
}

TEST(SynthSounds, EverySoundHasItsLengthIsAudibleAndNeverClips) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        auto clip = Clip(e.name);
        const auto& s = clip->Samples();
        EXPECT_GE(clip->LengthSeconds(), e.minSeconds);
        EXPECT_LE(clip->LengthSeconds(), e.maxSeconds);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.9f) << "no headroom: it would clip once mixed";
        EXPECT_GE(peak, 0.3f) << "too quiet to hear over the music";
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
        EXPECT_LT(std::fabs(mean), 1e-3) << "DC offset";
        if (!e.loops) {  // a one-shot starts and ends on silence: no click at either edge
            EXPECT_LT(std::fabs(s.front()), 0.01f);
            EXPECT_LT(std::fabs(s.back()), 0.01f);
        }
    }
}

TEST(SynthSounds, LoopsJoinTheirEndToTheirStartWithoutAClickOrADip) {
    for (const char* name : {sounds::kScribble, sounds::kMusic}) {
        SCOPED_TRACE(name);
        const auto& s = Clip(name)->Samples();
        const size_t n = s.size(), near = size_t(Clip(name)->SampleRate() / 100);  // 10 ms
        // The jump across the seam must look like any other step of its neighbourhood.
        float local = 0;
        for (size_t i = n - near; i + 1 < n; ++i)
            local = std::max(local, std::fabs(s[i + 1] - s[i]));
        for (size_t i = 0; i + 1 < near; ++i) local = std::max(local, std::fabs(s[i + 1] - s[i]));
        EXPECT_LE(std::fabs(s[0] - s[n - 1]), 1.25f * local);
        // And the loop must not fade out and in at the seam to hide it.
        const size_t half = n / 8;
        const double end = Rms(s, n - half, half), start = Rms(s, 0, half);
        EXPECT_GT(end, 0.5 * start);
        EXPECT_LT(end, 2.0 * start);
    }
}

// How bright a sound is: its zero crossings per second.
double Crossings(const SoundClip& clip) {
    const auto& s = clip.Samples();
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n / clip.LengthSeconds();
}

TEST(SynthSounds, EachWasteKindLocksWithASoundOfItsOwn) {
    std::vector<double> brightness, seconds;
    for (const char* name : sounds::kLockSounds) {
        brightness.push_back(Crossings(*Clip(name)));
        seconds.push_back(Clip(name)->LengthSeconds());
    }
    // plastic, paper, metal, glass, organic: the plastic pop is duller than the metal clink,
    // the glass ting brighter still, the paper rustle a hiss above them all; the organic
    // explosion outlasts every pop.
    EXPECT_LT(brightness[0], brightness[2]);
    EXPECT_LT(brightness[2], brightness[3]);
    EXPECT_GT(brightness[1], brightness[3]);
    EXPECT_EQ(std::max_element(seconds.begin(), seconds.end()) - seconds.begin(), 4);
}

TEST(SynthSounds, TheTimeBarsResourcePathFindsTheWarning) {
    auto& library = SoundLibrary::Shared();
    EXPECT_EQ(library.Get(sounds::kTimeRunningOutPath), library.Get(sounds::kTimeRunningOut));
    EXPECT_EQ(library.Find("Biblioteca/Sounds/nao_existe"), nullptr);
    try {
        library.Get("nao_existe");
        FAIL() << "an unknown name must be an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no sound clip named 'nao_existe'"),
                  std::string::npos);
        EXPECT_NE(std::string(e.what()).find(sounds::kClick), std::string::npos);
    }
}

TEST(SynthSounds, ASoundIsMadeOnlyWhenFirstAskedFor) {
    SoundLibrary library;
    int made = 0;
    library.AddRecipe("bip", [&] {
        ++made;
        return std::make_shared<const SoundClip>("bip", std::vector<float>(80), 8000);
    });
    EXPECT_TRUE(library.Has("bip"));
    EXPECT_EQ(made, 0);
    auto first = library.Get("bip");
    EXPECT_EQ(library.Get("bip"), first);
    library.PrepareAll();
    EXPECT_EQ(made, 1);
}

}  // namespace
