#include <gtest/gtest.h>

#include "platform/render/TextMarkup.h"

using namespace platform;

namespace {

const Color kInk = Color::Black();
const Color kRed = Color::Rgb(255, 0, 0);
const Color kGreen = Color::Rgb(0, 255, 0);

}  // namespace

TEST(Markup, ColourTagColoursOnlyTheEnclosedRun) {
    auto runs = ParseMarkup("a <color=#00FF00>b</color> c", kInk);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (TextRun{"a ", kInk, false, false}));
    EXPECT_EQ(runs[1], (TextRun{"b", kGreen, false, true}));
    EXPECT_EQ(runs[2], (TextRun{" c", kInk, false, false}));
}

TEST(Markup, TagsNestAndCloseInnermostFirst) {
    auto runs = ParseMarkup("<color=#ff0000>x<b>y<color=#00ff00>z</color>w</b></color>v", kInk);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (TextRun{"x", kRed, false, true}));
    EXPECT_EQ(runs[1], (TextRun{"y", kRed, true, true}));
    EXPECT_EQ(runs[2], (TextRun{"z", kGreen, true, true}));
    EXPECT_EQ(runs[3], (TextRun{"w", kRed, true, true}));
    EXPECT_EQ(runs[4], (TextRun{"v", kInk, false, false}));
}

TEST(Markup, MalformedOrUnbalancedMarkupStaysReadable) {
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"sem marcas", "sem marcas"},
        {"a < b > c", "a < b > c"},
        {"x</color>y", "x</color>y"},                      // nothing open: shown as written
        {"<color=#12>x</color>", "<color=#12>x</color>"},  // bad colour: not a tag
        {"<color=#ff0000>aberto", "aberto"},               // left open: colours to the end
        {"ação <color=#fff>é</color>", "ação é"},
        {"<", "<"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripMarkup(c.text), c.plain) << c.text;
    auto open = ParseMarkup("a<color=#ff0000>b", kInk);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1].color, kRed);
}

TEST(Markup, TagColourKeepsTheTextsAlphaAsAFactor) {
    const Color faded{0, 0, 0, 0.5f};
    auto runs = ParseMarkup("<color=#FF000080>x</color>", faded);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128 / 255, 1e-4);
}

TEST(Markup, HexColoursInEveryForm) {
    EXPECT_EQ(ParseHexColor("#fff"), Color::White());
    EXPECT_EQ(ParseHexColor("FFFFFF"), Color::White());
    EXPECT_EQ(ParseHexColor("#88aaCC"), Color::Rgb(0x88, 0xaa, 0xcc));
    EXPECT_EQ(ParseHexColor("#ff000080"), Color::Rgb(255, 0, 0, 128));
    EXPECT_FALSE(ParseHexColor("#ggg"));
    EXPECT_FALSE(ParseHexColor(""));
    EXPECT_FALSE(ParseHexColor("#ffff"));
}
