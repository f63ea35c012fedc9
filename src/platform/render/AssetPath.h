#pragma once
/// Where the game's art lives. A relative path is looked up under the asset folder: the folder
/// named by the LNL_ASSETS environment variable, else "assets" next to the executable, else the
/// installed folder ../share/lixo-no-lugar/assets beside the executable's, else "assets" in the
/// working directory. Absolute paths are used as given.
#include <string>
#include <string_view>

namespace platform {

std::string AssetDirectory();
std::string AssetPath(std::string_view relative);
/// Overrides the asset folder (tests, tools); an empty text restores the lookup above.
void SetAssetDirectory(std::string directory);

}  // namespace platform
