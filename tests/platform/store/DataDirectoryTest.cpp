#include "platform/store/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for the length of a test.
class Env {
  public:
    Env(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Env() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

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
