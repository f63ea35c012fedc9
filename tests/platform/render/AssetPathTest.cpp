#include "platform/render/AssetPath.h"

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

using platform::AssetPath;

// A relative asset folder (LNL_ASSETS=build/release/assets, as the tools are run) once gave
// every sprite the folder twice: a path made from the folder was looked up under it again.
TEST(AssetPath, UmaPastaRelativaNaoEntraDuasVezesNoCaminho) {
    for (bool pelaVariavel : {true, false}) {
        SCOPED_TRACE(pelaVariavel ? "LNL_ASSETS" : "SetAssetDirectory");
        ScopedEnv env("LNL_ASSETS", pelaVariavel ? "build/release/assets" : nullptr);
        if (!pelaVariavel) platform::SetAssetDirectory("outra/pasta/");
        const std::string uma = AssetPath("svg/lixeira.svg");
        EXPECT_EQ(uma.front(), '/') << uma;
        EXPECT_EQ(AssetPath(uma), uma);
        EXPECT_NE(uma.find(pelaVariavel ? "build/release/assets/svg/lixeira.svg"
                                        : "outra/pasta/svg/lixeira.svg"),
                  std::string::npos)
            << uma;
        platform::SetAssetDirectory("");
    }
}
