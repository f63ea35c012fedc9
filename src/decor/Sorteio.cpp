#include "decor/Sorteio.h"

#include <chrono>

#include "platform/core/Random.h"

namespace {

platform::SplitMix& Gerador() {
    // Seeded at first use: from the fixed seed of the run, else from the clock.
    static platform::SplitMix gerador(
        platform::Random::FixedSeed()
            ? *platform::Random::FixedSeed() * 7919 + 17
            : uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    return gerador;
}

}  // namespace

int decor::Inteiro(int low, int high) {
    return Gerador().NextInt(low, high);
}

float decor::Real(float low, float high) {
    return low + (high - low) * Gerador().NextFloatInclusive();
}

bool decor::Cara() {
    return Inteiro(0, 2) == 1;
}
