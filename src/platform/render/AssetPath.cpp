#include "platform/render/AssetPath.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

std::string& Override() {
    static std::string dir;
    return dir;
}

std::string ExecutableDirectory() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::filesystem::path(std::string(buf, static_cast<size_t>(n))).parent_path().string();
}

}  // namespace

void SetAssetDirectory(std::string directory) {
    Override() = std::move(directory);
}

std::string AssetDirectory() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("LNL_ASSETS"); env && *env) return env;
    const std::string exe = ExecutableDirectory();
    std::error_code ec;
    if (!exe.empty() && std::filesystem::is_directory(exe + "/assets", ec)) return exe + "/assets";
    return "assets";
}

std::string AssetPath(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    return AssetDirectory() + "/" + std::string(relative);
}

}  // namespace platform
