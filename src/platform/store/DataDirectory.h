#pragma once
/// Where the store lives when the app is not given --data-dir: $XDG_DATA_HOME/lixo-no-lugar
/// when that variable holds an absolute path, else ~/.local/share/lixo-no-lugar.
#include <filesystem>

namespace platform {

std::filesystem::path DefaultDataDirectory();

}  // namespace platform
