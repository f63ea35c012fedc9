#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/QualitySettings.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"

using namespace platform;

TEST(Application, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Log::Capture log;
    const char* refused[] = {"",
                             "http://",
                             "www.exemplo.com.br",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "ftp://exemplo.com",
                             "http://a b.com",
                             "https://exemplo.com/\n--flag"};
    for (const char* url : refused) EXPECT_FALSE(Application::OpenUrl(url)) << url;
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("only http:// and https://"));
    EXPECT_TRUE(Application::OpenUrl("http://www.exemplo.com.br/lixo"));
    EXPECT_TRUE(Application::OpenUrl("https://exemplo.com"));
    EXPECT_EQ(opened.size(), 2u);
    Application::SetUrlOpener({});
}

TEST(Application, WithoutAWindowTheAddressIsOnlyLogged) {
    Log::Capture log;
    EXPECT_FALSE(Application::OpenUrl("http://www.exemplo.com.br"));
    EXPECT_TRUE(log.Contains("not opened (no window): http://www.exemplo.com.br"));
}

TEST(Application, QuitAsksTheFrameLoopToEnd) {
    Engine engine;
    EXPECT_FALSE(engine.QuitRequested());
    Application::Quit();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(QualitySettings, LevelsAreClampedToTheTable) {
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::Count(), 6);
    EXPECT_EQ(QualitySettings::Level(), 5) << "the highest until something chooses";
    Log::Capture log;
    QualitySettings::SetLevel(9);
    EXPECT_EQ(QualitySettings::Level(), 5);
    QualitySettings::SetLevel(-1);
    EXPECT_EQ(QualitySettings::Level(), 0);
    EXPECT_EQ(log.Lines().size(), 2u);
    QualitySettings::Reset();
}

TEST(Screen, SizeComesFromTheEngineAndDensityDefaultsToTheDesktops) {
    Engine engine;
    engine.SetScreenSize({2340, 1080});
    EXPECT_EQ(Screen::Width(), 2340);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 96) << "no display: the desktop default";
}

TEST(SystemInfo, ReportsTheMachine) {
    EXPECT_GE(SystemInfo::ProcessorCount(), 1);
    EXPECT_GE(SystemInfo::SystemMemoryMb(), 1);
    EXPECT_LE(SystemInfo::GraphicsMemoryMb(), 2048);
}
