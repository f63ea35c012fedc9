// A phone kills the game without warning: a child process buys a power on a real store file and
// is killed (SIGKILL) the instant the purchase returns. Reopened, the file holds the item, its
// validity and the coins it cost: nothing of the purchase was waiting for a later flush.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "LojaFixture.h"
#include "platform/store/SqliteStore.h"

namespace loja_test {
namespace {

TEST_F(Loja, MortoLogoDepoisDaCompraOArquivoJaTemOPoderEAsMoedas) {
    const std::filesystem::path pasta = std::filesystem::path(::testing::TempDir()) /
                                        ("compra_morta_" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta);
    std::fflush(nullptr);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        platform::PreferenceStore::SetCurrent(platform::SqliteStore::Open(pasta));
        Database::GanhaMoedas(100);
        Database::Salva();
        Abre();
        CompraOuSeleciona(ItemTipo::DOBRO);
        ::raise(SIGKILL);  // no destructor, no flush at exit: what a phone does
        ::_exit(3);
    }
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the child did not die";
    const auto guardado = platform::SqliteStore::ReadOnly(pasta);
    EXPECT_EQ(guardado.FindString("key_item_compraDOBRO"), "ADQUIRIDO");
    EXPECT_TRUE(guardado.FindString("Key_poder_validadeDOBRO").has_value());
    EXPECT_EQ(guardado.FindInt("Moedas"), 50);
    std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace loja_test
