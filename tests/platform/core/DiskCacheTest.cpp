#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DiskCache.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

struct DiskCacheTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("disk_cache_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        DiskCache::SetDirectory(dir);
    }
    void TearDown() override { DiskCache::SetDirectory({}); }
    static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
    static std::string Text(const CacheEntry& e) { return {e.Bytes().begin(), e.Bytes().end()}; }
    std::filesystem::path OnlyEntry() const {
        std::filesystem::path found;
        for (const auto& e : std::filesystem::directory_iterator(dir)) found = e.path();
        return found;
    }
};

}  // namespace

TEST_F(DiskCacheTest, WhatIsWrittenIsReadBackUnderItsKeyOnly) {
    const uint64_t key = CacheKey().Add("svg").Add(uint64_t(64)).Value();
    DiskCache::Write(key, Bytes("pixels of a picture"));
    const auto entry = DiskCache::Read(key);
    ASSERT_TRUE(entry);
    EXPECT_EQ(Text(*entry), "pixels of a picture");
    EXPECT_FALSE(DiskCache::Read(key + 1));
    DiskCache::Write(key, Bytes(""));
    ASSERT_TRUE(DiskCache::Read(key));
    EXPECT_TRUE(DiskCache::Read(key)->Bytes().empty()) << "an empty entry is an entry";
}

TEST_F(DiskCacheTest, ADamagedOrForeignEntryIsNeverUsed) {
    const uint64_t key = CacheKey().Add("sound").Value();
    const std::string payload(1000, 'x');
    // Each way a file goes bad: cut short, a byte changed, grown, cut to less than its header.
    const std::vector<std::function<void(const std::filesystem::path&)>> damages = {
        [](const auto& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) - 1); },
        [](const auto& p) {
            std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(500);
            f.put('y');
        },
        [](const auto& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "more"; },
        [](const auto& p) { std::filesystem::resize_file(p, 3); },
    };
    for (size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        std::filesystem::remove_all(dir);
        DiskCache::Write(key, Bytes(payload));
        damages[i](OnlyEntry());
        EXPECT_FALSE(DiskCache::Read(key));
        DiskCache::Write(key, Bytes(payload));  // made again and rewritten
        ASSERT_TRUE(DiskCache::Read(key));
    }
    // Another entry's file under this key's name.
    std::filesystem::remove_all(dir);
    DiskCache::Write(key + 7, Bytes(payload));
    const auto foreign = OnlyEntry();
    std::filesystem::rename(foreign, dir.parent_path() / "aside");
    DiskCache::Write(key, Bytes(payload));
    std::filesystem::rename(dir.parent_path() / "aside", OnlyEntry());
    EXPECT_FALSE(DiskCache::Read(key));
}

TEST_F(DiskCacheTest, OffItKeepsNothingAndAFolderItCannotWriteIsSaidOnce) {
    DiskCache::SetDirectory({});
    EXPECT_FALSE(DiskCache::Enabled());
    DiskCache::Write(1, Bytes("x"));
    EXPECT_FALSE(DiskCache::Read(1));

    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a file") << "not a folder";
    DiskCache::SetDirectory(dir / "a file");
    Log::Capture log;
    DiskCache::Write(1, Bytes("x"));
    DiskCache::Write(2, Bytes("y"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("cannot be written"), std::string::npos) << log.Lines()[0];
    EXPECT_FALSE(DiskCache::Read(1));
}

TEST(CacheKey, EveryPieceAndItsOrderChangeTheKey) {
    const uint64_t base = CacheKey().Add("svg").Add(uint64_t(10)).Value();
    EXPECT_EQ(base, CacheKey().Add("svg").Add(uint64_t(10)).Value());
    EXPECT_NE(base, CacheKey().Add("svg").Add(uint64_t(11)).Value());
    EXPECT_NE(base, CacheKey().Add("svh").Add(uint64_t(10)).Value());
    EXPECT_NE(base, CacheKey().Add(uint64_t(10)).Add("svg").Value());
    EXPECT_NE(CacheKey().Add("ab").Add("c").Value(), CacheKey().Add("a").Add("bc").Value());
    EXPECT_NE(DiskCache::BuildKey(), 0u) << "the test program has a build id";
}
