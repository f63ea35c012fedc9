#include "platform/store/DataDirectory.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ScopedEnv.h"

using Env = ScopedEnv;

TEST(DataDirectory, XdgAbsolutoVenceERelativoEIgnorado) {
    Env home("HOME", "/home/crianca");
    {
        Env xdg("XDG_DATA_HOME", "/dados");
        EXPECT_EQ(platform::DefaultDataDirectory(), "/dados/lixo-no-lugar");
    }
    for (const char* ignorado : {"dados/relativos", "", static_cast<const char*>(nullptr)}) {
        Env xdg("XDG_DATA_HOME", ignorado);
        EXPECT_EQ(platform::DefaultDataDirectory(), "/home/crianca/.local/share/lixo-no-lugar");
    }
}
