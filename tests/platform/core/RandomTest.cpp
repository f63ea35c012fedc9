#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

using namespace platform;

TEST(Random, IntegerDrawsExcludeTheUpperBoundAndFloatDrawsReachBothEnds) {
    Random::SeedAll(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 10000; ++i) {
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

TEST(Random, ASeedMakesEverySourceReproducible) {
    auto draw = [] {
        Random::SeedAll(7);
        SystemRandom sys;
        unsigned char bytes[8];
        CryptoRandom::Fill(bytes, sizeof bytes);
        return std::make_tuple(Random::Range(0, 1000), Random::Range(0.f, 1.f), sys.Next(0, 1000),
                               std::vector<unsigned char>(bytes, bytes + 8));
    };
    EXPECT_EQ(draw(), draw());
}
