#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/InputScript.h"
#include "platform/app/Options.h"

using namespace platform;

TEST(Options, ReadsEveryRunModeOption) {
    auto r = ParseOptions({"--scene",    "Jogo",    "--place",       "4",          "--headless",
                           "--fixed-dt", "0.02",    "--frames",      "300",        "--seed",
                           "9",          "--size",  "2340x1080",     "--capture",  "2.5:a.png",
                           "--capture",  "4:b.png", "--bot=crianca", "--data-dir", "/tmp/x",
                           "--renderer", "software"});
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_EQ(o.scene, "Jogo");
    EXPECT_EQ(o.place, 4);
    EXPECT_TRUE(o.headless && o.softwareRenderer);
    EXPECT_DOUBLE_EQ(*o.fixedDt, 0.02);
    EXPECT_EQ(*o.frames, 300);
    EXPECT_EQ(*o.seed, 9u);
    EXPECT_EQ(o.width, 2340);
    EXPECT_EQ(o.height, 1080);
    ASSERT_EQ(o.captures.size(), 2u);
    EXPECT_DOUBLE_EQ(o.captures[0].atSeconds, 2.5);
    EXPECT_EQ(o.captures[1].file, "b.png");
    EXPECT_EQ(*o.bot, "crianca");
    EXPECT_EQ(o.dataDir, "/tmp/x");
}

TEST(Options, MistakesAreNamedNotGuessed) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--place", "6"}, "--place takes a place number from 0 to 5"},
        {{"--place"}, "--place needs a value"},
        {{"--size", "1280"}, "--size takes WIDTHxHEIGHT"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes seconds"},
        {{"--capture", "x:a.png"}, "--capture takes SECONDS:FILE.png"},
        {{"--renderer", "gl"}, "--renderer knows only 'software' and 'accelerated', not 'gl'"},
        {{"--no-draw"}, "--no-draw goes with --headless"},
        {{"--headless", "--no-draw", "--capture", "1:a.png"}, "--no-draw draws nothing"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--scene", "Menu", "--place", "1"}, "--place goes with --scene Jogo"},
        {{"--fixed-dt", "nan"}, "--fixed-dt takes seconds"},
        {{"--capture", "inf:f.png"}, "--capture takes SECONDS:FILE.png with SECONDS from 0 to"},
        {{"--capture", "1e308:f.png"}, "--capture takes SECONDS:FILE.png"},
        {{"--scene", ""}, "--scene needs a value, not an empty text"},
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty text"},
        {{"--size", "16384x16384"}, "each side from 64 to 8192"},
        {{"--size", "8192x8192"}, "40000000 pixels at most"},
        {{"--headless", "--frames", "10", "--capture", "5:x.png"},
         "--capture at 5 s comes after the run ends (10 frames of 0.0166667 s)"},
        {{"--\x1b[2J\xff"}, "unknown option '--\\x1B[2J\\xFF'"},
    };
    for (const auto& [args, message] : cases) {
        auto r = ParseOptions(args);
        EXPECT_NE(r.error.find(message), std::string::npos) << args[0] << " gave: " << r.error;
    }
}

TEST(InputScript, EventsComeOutInTimeOrderWhenDue) {
    std::istringstream in(
        "# a stroke\n"
        "0.5 down 100 200\n"
        "\n"
        "0.6 move 300 200   # fast\n"
        "0.55 move 200 200\n"
        "0.7 up 300 200\n"
        "1 back\n"
        "1.5 focus-lost\n"
        "2 focus-gained\n");
    auto s = InputScript::Parse(in);
    ASSERT_EQ(s.Events().size(), 7u);
    EXPECT_TRUE(s.TakeDue(0.4).empty());
    auto due = s.TakeDue(0.6);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[1].x, 200);
    EXPECT_EQ(s.TakeDue(1).back().kind, ScriptEvent::Kind::Back);
    EXPECT_EQ(s.TakeDue(1.5).back().kind, ScriptEvent::Kind::FocusLost);
    EXPECT_EQ(s.TakeDue(2).back().kind, ScriptEvent::Kind::FocusGained);
    EXPECT_TRUE(s.Finished());
}

TEST(InputScript, ABadLineIsReportedWithItsNumberAndTheRightReason) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0.6 jump 1 2", "line 2: unknown event 'jump'"},
        {"0.6 down 1 nan", "line 2: Y must be a finite number, not 'nan'"},
        {"nan down 1 2", "line 2: the time T must be a finite number, not 'nan'"},
        {"1e308 down 1 2", "line 2: the time T must be from 0 to 3600 seconds"},
        {"0.6 down 1 2 3", "line 2: unexpected '3' after the event"},
        {"0.6 up 168 6e80", "line 2: Y must be from -100000 to 100000 pixels, not 6e80"},
        {"0.6 back now", "line 2: unexpected 'now' after the event"},
        {"0.6 focus-lost 1 2", "line 2: unexpected '1' after the event"},
        {"0.6 focus", "line 2: unknown event 'focus'"},
        {"0.6 down 1", "line 2: 'down' needs the pixel X Y after it"},
        {"\x1b[31m\xc3",
         "line 2: expected 'T down|move|up X Y' or 'T back|focus-lost|focus-gained', got "
         "'\\x1B[31m\\xC3'"},
    };
    for (const auto& [line, message] : cases) {
        std::istringstream in("0.5 down 1 2\n" + line + "\n");
        try {
            InputScript::Parse(in);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(InputScript, OnlyASmallRegularFileIsRead) {
    const std::string dir = ::testing::TempDir();
    for (const std::string& path : {std::string("/dev/zero"), dir}) {
        try {
            InputScript::Load(path);
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos)
                << e.what();
        }
    }
}
