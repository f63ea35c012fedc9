#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using platform::ParseFiniteDouble;

TEST(NumberText, ReadsDecimalNumbersWrittenWhole) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0", 0},        {"0.5", 0.5},   {"-2", -2},     {".25", 0.25},
                 {"-.5", -0.5},   {"3.", 3},      {"1e3", 1000},  {"1E-3", 0.001},
                 {"2.5e+2", 250}, {"0.02", 0.02}, {"3600", 3600}, {"1e308", 1e308}};
    for (const auto& c : cases) {
        double out = -99;
        EXPECT_TRUE(ParseFiniteDouble(c.text, out)) << c.text;
        EXPECT_DOUBLE_EQ(out, c.value) << c.text;
    }
}

TEST(NumberText, RefusesWhatIsNotAFiniteNumberAndLeavesTheOutputAlone) {
    for (const char* text :
         {"",       "-",      ".",    "+1",    " 1",   "1 ",   "1e",       "1e+",
          "e3",     "1.2.3",  "0x10", "inf",   "-inf", "nan",  "infinity", "1e400",
          "-1e400", "1e-400", "1,5",  "12abc", "--1",  "1e3.5"}) {
        double out = -99;
        EXPECT_FALSE(ParseFiniteDouble(text, out)) << "'" << text << "'";
        EXPECT_EQ(out, -99) << text;
    }
    double out = -99;
    EXPECT_FALSE(ParseFiniteDouble(std::string("1\0"
                                               "2",
                                               3),
                                   out))
        << "a NUL inside";
}

// The game's log lines were written with std::to_chars; they must not change by a character.
TEST(NumberText, ShortestTextWritesFloatsAsToCharsDoes) {
    auto expected = [](float v) {
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        return ec == std::errc() ? std::string(buf, end) : std::string("?");
    };
    std::vector<float> values = {0.f,
                                 -0.f,
                                 1.f,
                                 3.f,
                                 8.4f,
                                 0.1f,
                                 120.f,
                                 1e5f,
                                 1e-5f,
                                 1e10f,
                                 123456.f,
                                 1234567.f,
                                 0.001f,
                                 2.5e-7f,
                                 0.3f,
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
    std::mt19937 gen(20261224);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t bits = gen();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isnan(v)) values.push_back(v);
    }
    for (int i = -2000; i <= 2000; ++i) values.push_back(float(i) / 10.f);
    for (float v : values) ASSERT_EQ(platform::ShortestText(v), expected(v)) << v;
}
