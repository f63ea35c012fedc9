#include "platform/core/Random.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {
std::optional<uint64_t> g_fixedSeed;
SplitMix g_engine(0x5eed);
SplitMix g_crypto(0);
uint64_t g_systemCounter = 0;
}  // namespace

uint64_t SplitMix::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int SplitMix::NextInt(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Multiply-shift maps 64 random bits onto the span without modulo bias worth noticing.
    const unsigned __int128 m = static_cast<unsigned __int128>(Next()) * span;
    return static_cast<int>(lo + static_cast<int64_t>(m >> 64));
}

float SplitMix::NextFloatInclusive() {
    // 2^24 + 1 equally likely values from 0 to 1, both ends included.
    const uint64_t r = Next() % ((1ull << 24) + 1);
    return static_cast<float>(r) / static_cast<float>(1ull << 24);
}

double SplitMix::NextDouble() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int Random::Range(int low, int high) {
    return g_engine.NextInt(low, high);
}

float Random::Range(float low, float high) {
    return low + (high - low) * g_engine.NextFloatInclusive();
}

float Random::Value() {
    return g_engine.NextFloatInclusive();
}

void Random::Seed(uint64_t seed) {
    g_engine = SplitMix(seed);
}

void Random::SeedAll(uint64_t seed) {
    g_fixedSeed = seed;
    g_engine = SplitMix(seed);
    g_crypto = SplitMix(seed ^ 0xc0ffee);
    g_systemCounter = 0;
}

std::optional<uint64_t> Random::FixedSeed() {
    return g_fixedSeed;
}

SystemRandom::SystemRandom() : gen_(0) {
    if (g_fixedSeed) {
        gen_ = SplitMix(*g_fixedSeed * 31 + ++g_systemCounter);
    } else {
        auto now = std::chrono::system_clock::now().time_since_epoch().count();
        gen_ = SplitMix(static_cast<uint64_t>(now) + ++g_systemCounter);
    }
}

void CryptoRandom::Fill(void* bytes, size_t count) {
    auto* out = static_cast<unsigned char*>(bytes);
    if (g_fixedSeed) {  // reproducible runs: a seeded stream stands in for the system source
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(g_crypto.Next());
        return;
    }
    // getentropy, not getrandom: the web build's C library has only this one (the browser's
    // crypto.getRandomValues behind it). It gives at most 256 bytes a call.
    for (size_t done = 0; done < count;) {
        const size_t n = std::min<size_t>(count - done, 256);
        if (getentropy(out + done, n) != 0)
            throw std::runtime_error("the system's random source failed");
        done += n;
    }
}

}  // namespace platform
