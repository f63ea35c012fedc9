#pragma once
/// Random sources. `Random` is the engine's generator: integer draws take [low, high) (the upper
/// bound excluded), float draws take [low, high] (both ends possible). `SystemRandom` is a general
/// generator seeded from the time of day. `CryptoRandom` fills bytes from the system's
/// cryptographic source. `Random::SeedAll(n)` (the --seed option) makes all three reproducible.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

/// A small, fast, well-mixed generator whose sequence is the same on every machine.
class SplitMix {
  public:
    explicit SplitMix(uint64_t seed = 0) : state_(seed) {}
    uint64_t Next();
    /// [lo, hi); returns lo when hi <= lo.
    int NextInt(int lo, int hi);
    /// [0, 1] inclusive of both ends.
    float NextFloatInclusive();
    /// [0, 1).
    double NextDouble();

  private:
    uint64_t state_;
};

class Random {
  public:
    static int Range(int low, int high);        // [low, high)
    static float Range(float low, float high);  // [low, high]
    static float Value();                       // [0, 1]
    static void Seed(uint64_t seed);
    /// Seeds the engine generator, every SystemRandom made afterwards and CryptoRandom.
    static void SeedAll(uint64_t seed);
    static std::optional<uint64_t> FixedSeed();
};

class SystemRandom {
  public:
    SystemRandom();  // time-seeded, unless a fixed seed was set
    explicit SystemRandom(uint64_t seed) : gen_(seed) {}
    int Next(int low, int high) { return gen_.NextInt(low, high); }  // [low, high)
    double NextDouble() { return gen_.NextDouble(); }                // [0, 1)

  private:
    SplitMix gen_;
};

class CryptoRandom {
  public:
    static void Fill(void* bytes, size_t count);
};

}  // namespace platform
