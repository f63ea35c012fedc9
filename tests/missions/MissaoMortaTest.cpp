// A phone kills the game without warning: a child process starts the current mission on a real
// store file and is killed (SIGKILL) the instant the start returns. Reopened, the file holds the
// mission as started and its countdown: the band shows it running, not waiting to be started.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "MissoesFixture.h"
#include "missions/MissaoGuardada.h"
#include "platform/store/SqliteStore.h"

namespace missoes_test {
namespace {

TEST_F(Missoes, MortoLogoDepoisDeIniciarAMissaoOArquivoJaATemComoIniciada) {
    const std::filesystem::path pasta = std::filesystem::path(::testing::TempDir()) /
                                        ("missao_morta_" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta);
    std::fflush(nullptr);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        platform::PreferenceStore::SetCurrent(platform::SqliteStore::Open(pasta));
        ControleMissoes::CriaOuRecuperaMissao();
        ControleMissoes::IniciaMissao(cronometro);
        ::raise(SIGKILL);  // no destructor, no flush at exit: what a phone does
        ::_exit(3);
    }
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the child did not die";
    const auto guardado = platform::SqliteStore::ReadOnly(pasta);
    const auto missao = guardado.FindString("Missao");
    ASSERT_TRUE(missao.has_value());
    const auto lida = LeMissaoGuardada(*missao);
    ASSERT_TRUE(lida.missao.has_value()) << *missao;
    EXPECT_EQ(lida.missao->ativo, 1);
    EXPECT_TRUE(guardado.FindString(ControleMissoes::chave_missao).has_value())
        << "the mission's countdown";
    std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace missoes_test
