#pragma once
/// Where the store lives when the app is not given --data-dir: $XDG_DATA_HOME/lixo-no-lugar
/// when that variable holds an absolute path, else ~/.local/share/lixo-no-lugar.
#include <filesystem>

namespace platform {

std::filesystem::path DefaultDataDirectory();
/// Where the start-up cache lives: $XDG_CACHE_HOME/lixo-no-lugar, else
/// ~/.cache/lixo-no-lugar.
std::filesystem::path DefaultCacheDirectory();

}  // namespace platform
