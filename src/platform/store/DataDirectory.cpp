#include "platform/store/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    // No HOME (a bare service environment): ask the user database.
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    std::error_code ec;
    auto here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : here;
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
    // The XDG rules ask to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "lixo-no-lugar";
    return HomeDirectory() / ".local" / "share" / "lixo-no-lugar";
}

std::filesystem::path DefaultCacheDirectory() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "lixo-no-lugar";
    return HomeDirectory() / ".cache" / "lixo-no-lugar";
}

}  // namespace platform
