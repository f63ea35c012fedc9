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

// Asked for at every sprite drawn: the executable's folder is looked up once, not with two
// system calls each time.
const std::string& BesideExecutable() {
    static const std::string dir = [] {
        const std::string exe = ExecutableDirectory();
        std::error_code ec;
        if (!exe.empty() && std::filesystem::is_directory(exe + "/assets", ec))
            return exe + "/assets";
        // Installed: PREFIX/bin/lixo-no-lugar with its art in PREFIX/share/lixo-no-lugar.
        const std::string instalado = exe + "/../share/lixo-no-lugar/assets";
        if (!exe.empty() && std::filesystem::is_directory(instalado, ec))
            return std::filesystem::path(instalado).lexically_normal().string();
        return std::string("assets");
    }();
    return dir;
}

}  // namespace

void SetAssetDirectory(std::string directory) {
    Override() = std::move(directory);
}

std::string AssetDirectory() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("LNL_ASSETS"); env && *env) return env;
    return BesideExecutable();
}

std::string AssetPath(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    return AssetDirectory() + "/" + std::string(relative);
}

}  // namespace platform
