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

// A relative folder is made absolute once: a path already under it must not be looked up
// under it a second time (the folder written twice), and the working directory never moves.
std::string Absolute(const std::string& dir) {
    std::error_code ec;
    std::string out = std::filesystem::absolute(dir, ec).lexically_normal().string();
    if (ec) return dir;
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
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
        return Absolute("assets");
    }();
    return dir;
}

}  // namespace

void SetAssetDirectory(std::string directory) {
    Override() = directory.empty() ? std::string() : Absolute(directory);
}

std::string AssetDirectory() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("LNL_ASSETS"); env && *env) {
        static std::string seen, absolute;
        if (seen != env) {
            seen = env;
            absolute = Absolute(seen);
        }
        return absolute;
    }
    return BesideExecutable();
}

std::string AssetPath(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    return AssetDirectory() + "/" + std::string(relative);
}

}  // namespace platform
