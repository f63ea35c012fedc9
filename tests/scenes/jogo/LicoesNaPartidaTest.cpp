// The lessons in the real "Jogo" scene: the card after a wrong basket changes nothing of the
// match, the results name the item the match confused most, and the per-item counts are on disk
// once the match has ended, even if the phone kills the game on the results.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../platform/store/TempDir.h"
#include "CenaJogoFixture.h"
#include "licoes/CartaoDaLicao.h"
#include "licoes/FatosDoLixo.h"
#include "licoes/LicaoDosResultados.h"
#include "licoes/LicoesDaPartida.h"
#include "match/MensagemEducacional.h"
#include "match/Pontuacao.h"
#include "platform/physics/Body.h"
#include "platform/render/PointerHooks.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "platform/store/SqliteStore.h"
#include "stage/PersonagemLixeira.h"

namespace cena_test {
namespace {

bool NossaChave(const std::string& k) {
    return k.rfind("licao_", 0) == 0 || k.rfind("historico_", 0) == 0;
}

struct LicoesNaPartida : CenaJogo {
    LicoesDaPartida* licoes = nullptr;

    void AbreComLicoes(bool ligadas) {
        Abre();
        licoes = Engine().FindObjectOfType<LicoesDaPartida>();
        ASSERT_NE(licoes, nullptr);
        licoes->SetEnabled(ligadas);
    }
    /// A recyclable item in the air, well on the screen.
    Lixo* UmReciclavel() {
        for (int i = 0; i < 1500; ++i) {
            for (Lixo* l : Itens())
                if (l->GetTipo() != LixoTipo::ORGANICO && Onde(l).y > -2.f) return l;
            Passo();
        }
        return nullptr;
    }
    platform::SceneObject* CestoErrado(const Lixo& l) const {
        return l.GetTipo() == gm->tipoEsquerdo ? gm->cestoDireito.Get() : gm->cestoEsquerdo.Get();
    }
    std::string SpriteDe(const Lixo& l) const {
        return l.Obj().GetOrThrow<platform::SpriteDisplay>().sprite.file;
    }
};

// What the match is made of, frame by frame: the score, the clock and every item's flight.
struct Rastro {
    std::vector<std::string> quadros;
    std::vector<std::string> chaves;  // the store, our own keys left out
    std::vector<std::string> linhas;  // the game's log lines, our own left out
};

Rastro Joga(LicoesNaPartida& c, bool comLicoes) {
    Rastro r;
    c.AbreComLicoes(comLicoes);
    c.PassaTutorial();
    Lixo* lixo = c.UmReciclavel();
    if (!lixo) {
        ADD_FAILURE() << "no recyclable came up";
        return r;
    }
    c.gm->ExecuteColeta(*lixo, c.CestoErrado(*lixo));
    auto* cartao = c.licoes->cartao.Get();
    EXPECT_EQ(cartao->Visivel(), comLicoes);
    for (int i = 0; i < 200; ++i) {
        c.Passo();
        std::string q = std::to_string(c.gm->pontos) + " " + std::to_string(c.gm->tempoDeJogo);
        for (Lixo* l : c.Itens()) {
            const auto p = l->Obj().Position();
            const auto v = l->Obj().GetOrThrow<platform::Body>().Velocity();
            q += " " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(v.x) +
                 "," + std::to_string(v.y);
        }
        r.quadros.push_back(q);
        if (comLicoes && cartao->Visivel()) {
            // Over the card a press reaches the world: the item under it, never the card.
            const platform::Rect ret = cartao->NaTela();
            const Vec2 meio{ret.x + ret.w / 2, ret.y + ret.h / 2};
            EXPECT_EQ(platform::UiElementAt(meio), nullptr);
        }
    }
    EXPECT_FALSE(cartao->Visivel()) << "the card is gone after about two seconds";
    for (const auto& k : c.store->Keys())
        if (!NossaChave(k))
            r.chaves.push_back(k + "=" + c.store->GetString(k) +
                               std::to_string(c.store->GetInt(k)));
    // Warnings come once per process (a missing voice), so only the first run has them.
    for (const auto& l : c.log.Lines())
        if (l.rfind("Lição: ", 0) != 0 && l.rfind("aviso: ", 0) != 0) r.linhas.push_back(l);
    return r;
}

TEST_F(LicoesNaPartida, OCartaoDoCestoErradoNaoMudaPontosTempoVooDosItensNemChavesDoJogo) {
    const Rastro com = Joga(*this, true);
    const std::string fato = licoes->fatos->DoSprite(licoes->cartao->imagem->sprite.file)->fato;
    EXPECT_EQ(licoes->cartao->texto->text, fato);
    EXPECT_EQ(Linhas("Lição: "), 1);
    runtime.reset();
    Lixo::ReiniciaEstadoCompartilhado();
    store = std::make_shared<platform::MemoryStore>();
    platform::PreferenceStore::SetCurrent(store);
    log.Clear();
    const Rastro sem = Joga(*this, false);
    ASSERT_EQ(com.quadros.size(), sem.quadros.size());
    for (size_t i = 0; i < com.quadros.size(); ++i)
        ASSERT_EQ(com.quadros[i], sem.quadros[i]) << "frame " << i;
    EXPECT_EQ(com.chaves, sem.chaves);
    EXPECT_EQ(com.linhas, sem.linhas);
}

TEST_F(LicoesNaPartida, OsResultadosMostramOItemMaisConfundidoEMantemAMensagem) {
    for (const bool errou : {true, false}) {
        SCOPED_TRACE(errou ? "with a wrong basket" : "without");
        runtime.reset();
        Lixo::ReiniciaEstadoCompartilhado();
        store = std::make_shared<platform::MemoryStore>();
        platform::PreferenceStore::SetCurrent(store);
        AbreComLicoes(true);
        PassaTutorial();
        Lixo* lixo = UmReciclavel();
        ASSERT_NE(lixo, nullptr);
        const FatoDoLixo* fato = licoes->fatos->DoSprite(SpriteDe(*lixo));
        ASSERT_NE(fato, nullptr);
        if (errou) gm->ExecuteColeta(*lixo, CestoErrado(*lixo));
        gm->tempoDeJogo = 0.01f;
        Segundos(0.2);
        auto* painel = gm->pontuacao->Get<Pontuacao>();
        ASSERT_TRUE(painel->Obj().ActiveInHierarchy());
        EXPECT_EQ(painel->txtEducacional->text, MensagemEducacional::mensagens()[0]);
        auto* faixa = licoes->resultados.Get();
        ASSERT_NE(faixa, nullptr);
        EXPECT_EQ(faixa->Obj().ActiveSelf(), errou);
        if (errou) {
            EXPECT_NE(faixa->texto->text.find(fato->nome), std::string::npos) << faixa->texto->text;
            EXPECT_EQ(faixa->chip.palavra->text, PersonagemLixeira::PalavraDe(fato->tipo));
        }
        EXPECT_EQ(store->GetInt("historico_4_total"), 1);
    }
}

// The child plays until the results are up, says which item it put in the wrong basket and
// keeps running; it is killed there, as a phone kills a game in the background.
[[noreturn]] void Filho(LicoesNaPartida& c, const std::filesystem::path& pasta, int saida) {
    c.store = nullptr;
    platform::PreferenceStore::SetCurrent(platform::SqliteStore::Open(pasta));
    c.AbreComLicoes(true);
    c.PassaTutorial();
    Lixo* lixo = c.UmReciclavel();
    if (!lixo || ::testing::Test::HasFailure()) _exit(3);
    const FatoDoLixo* fato = c.licoes->FatoDe(*lixo);
    if (!fato) _exit(4);
    c.gm->ExecuteColeta(*lixo, c.CestoErrado(*lixo));
    c.gm->tempoDeJogo = 0.01f;
    c.Segundos(0.5);
    const std::string dito = fato->id + " " + std::to_string(c.gm->pontos) + "\n";
    if (write(saida, dito.data(), dito.size()) != static_cast<ssize_t>(dito.size())) _exit(5);
    close(saida);
    for (;;) c.Passo();
}

TEST_F(LicoesNaPartida, AsContagensPorItemSobrevivemAUmKillDepoisDaPartida) {
    TempDir pasta;
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        close(canal[0]);
        Filho(*this, pasta.Path(), canal[1]);
    }
    close(canal[1]);
    std::string dito;
    char buf[128];
    for (ssize_t n; (n = read(canal[0], buf, sizeof buf)) > 0;) {
        dito.append(buf, static_cast<size_t>(n));
        if (dito.find('\n') != std::string::npos) break;
    }
    close(canal[0]);
    kill(filho, SIGKILL);
    int status = 0;
    waitpid(filho, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << status;
    ASSERT_NE(dito.find('\n'), std::string::npos) << "the child never reached the results";

    const std::string id = dito.substr(0, dito.find(' '));
    const int pontos = std::stoi(dito.substr(dito.find(' ') + 1));
    auto aberto = platform::SqliteStore::Open(pasta.Path());
    EXPECT_EQ(aberto->GetInt("licao_" + id + "_erradas", -1), 1);
    EXPECT_EQ(aberto->GetInt("historico_4_total", -1), 1);
    EXPECT_EQ(aberto->GetInt("historico_4_0", -1), pontos);
    EXPECT_EQ(aberto->GetInt("IndiceMensagem", -1), 1) << "flushed with the match's own records";
}

}  // namespace
}  // namespace cena_test
