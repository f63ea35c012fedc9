#include "toolkit/IconeDaArte.h"

#include <filesystem>
#include <string>

#include "platform/render/AssetPath.h"

platform::Sprite IconeDaArte(const char* nome, const char* emoji) {
    const std::string nosso = std::string("svg/ui_icone_") + nome + ".svg";
    if (std::filesystem::exists(platform::AssetPath(nosso))) return platform::Sprite(nosso);
    return platform::Sprite(std::string("emoji/") + emoji + ".svg");
}
