#include "missions/ControleMissoes.h"

#include <stdexcept>

#include "foundation/Cronometro.h"
#include "foundation/Database.h"
#include "missions/MissaoGuardada.h"
#include "missions/RegistroMissao.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

const std::array<std::string_view, ControleMissoes::TOTAL_MISSOES> ControleMissoes::missoes{
    "1,Complete 1 jogo,1,10, ",
    "2,Faça acima de 50 pontos,50,2, ",
    "4,Complete 1 jogo sem coletar lixo proibido,1,10, ",
    "5,Faça 1 combo de objetos,1,2, ",
    "6,Faça 2 combos de objetos em uma única jogada,2,4, ",
    "3,Colete 50 objetos de papel,50,20,papel",
    "3,Colete 50 objetos de vidro,50,20,vidro",
    "3,Colete 50 objetos de metal,50,20,metal",
    "3,Colete 50 objetos de plástico,50,20,plastico",
    "1,Complete 5 jogos,5,50, ",
    "2,Faça acima de 100 ponto,100,3, ",
    "4,Complete 3 jogos sem coletar lixo proibido,3,30, ",
    "5,Faça 3 combos de objetos,3,6, ",
    "6,Faça 3 combos de objetos em uma única jogada,3,8, ",
    "3,Colete 100 objetos de papel,100,40,papel",
    "3,Colete 100 objetos de vidro,100,40,vidro",
    "3,Colete 100 objetos de metal,100,40,metal",
    "3,Colete 100 objetos de plástico,100,40,plastico",
    "1,Complete 10 jogos,10,100, ",
    "2,Faça acima de 300 pontos,300,6, ",
    "4,Complete 5 jogos sem coletar lixo proibido,5,50, ",
    "5,Faça 5 combos de objetos,5,10, ",
    "6,Faça 5 combos de objetos em uma única jogada,5,16, ",
    "3,Colete 500 objetos de papel,500,200,papel",
    "3,Colete 500 objetos de vidro,500,200,vidro",
    "3,Colete 500 objetos de metal,500,200,metal",
    "3,Colete 500 objetos de plástico,500,200,plastico",
    "2,Faça acima de 500 pontos,500,12, ",
    "5,Faça 10 combos de objetos,10,20, ",
    "3,Colete 1000 objetos de papel,1000,400,papel",
    "3,Colete 1000 objetos de vidro,1000,400,vidro",
    "3,Colete 1000 objetos de metal,1000,400,metal",
    "3,Colete 1000 objetos de plástico,1000,400,plastico",
};

namespace {

using TIPO_MISSAO = ControleMissoesTipoMissao;

ControleMissoesMissao& Atual() {
    static ControleMissoesMissao missao;
    return missao;
}

// Starting and completing a mission are what a child calls saved: a phone may kill the game
// in the background at any moment after them.
void GravaJa() {
    platform::PreferenceStore::Current().Flush();
}

bool PeriodoCorrendo() {
    return Cronometro::IsTempoAtivo(std::string(ControleMissoes::chave_missao));
}

// The stored index is kept within the catalogue by the game itself; anything else came from a
// damaged or edited file and is brought back into it the same way.
int IndiceNoCatalogo(int indice) {
    const int noCatalogo =
        (indice % ControleMissoes::TOTAL_MISSOES + ControleMissoes::TOTAL_MISSOES) %
        ControleMissoes::TOTAL_MISSOES;
    if (noCatalogo != indice)
        platform::Log::Warning("ControleMissoes: \"indiceMissao\" guarda " +
                               std::to_string(indice) + ", fora de 0 a 32; usando " +
                               std::to_string(noCatalogo));
    return noCatalogo;
}

std::string Amostra(std::string_view texto) {
    constexpr size_t kMax = 60;
    return texto.size() <= kMax ? std::string(texto) : std::string(texto.substr(0, kMax)) + "...";
}

// A stored mission that cannot be read is kept aside whole, so that nothing saved is lost and
// it can be looked at; the caller hands out a fresh mission in its place.
void GuardaIlegivel(const std::string& texto, const std::string& erro) {
    platform::PreferenceStore::Current().SetString(ControleMissoes::CHAVE_MISSAO_ILEGIVEL, texto);
    platform::Log::Warning("ControleMissoes: a missão guardada em \"Missao\" não pôde ser lida (" +
                           erro + "): \"" + Amostra(texto) +
                           "\"; o texto foi guardado em \"MissaoIlegivel\" e uma nova missão "
                           "foi entregue");
}

}  // namespace

void ControleMissoes::CriaOuRecuperaMissao() {
    const std::string texto = Database::GetMissao();
    bool ilegivel = false;
    if (!texto.empty()) {
        LeituraMissaoGuardada lida = LeMissaoGuardada(texto);
        if (lida.missao) {
            Atual() = std::move(*lida.missao);
            if (PeriodoCorrendo() || !Atual().IsAtivo()) return;
        } else {
            GuardaIlegivel(texto, lida.erro);
            ilegivel = true;
        }
    }
    const int indice = IndiceNoCatalogo(Database::GetIndiceMissao());
    Atual() = BuscaNovaMissao(indice);
    // A period that still runs belonged to the unreadable mission: its replacement runs in it,
    // rather than wait, unstartable, until that period ends.
    if (ilegivel && PeriodoCorrendo()) Atual().ativo = 1;
    SalvaMissao();
    Database::SetIndiceMissao((indice + 1) % TOTAL_MISSOES);
    GravaJa();
}

ControleMissoes::Missao ControleMissoes::BuscaNovaMissao(int indice) {
    const int i = (indice % TOTAL_MISSOES + TOTAL_MISSOES) % TOTAL_MISSOES;
    LeituraRegistroMissao lida = LeRegistroMissao(missoes[static_cast<size_t>(i)]);
    // The catalogue is the game's own text and its tests read every record.
    if (!lida.missao)
        throw std::logic_error("Registro " + std::to_string(i) +
                               " do catálogo de missões: " + lida.erro);
    return *lida.missao;
}

void ControleMissoes::SalvaMissao() {
    Database::SetMissao(EscreveMissaoGuardada(Atual()));
}

void ControleMissoes::IniciaMissao(Cronometro& con) {
    if (PeriodoCorrendo()) {
        platform::Log::Info(
            "ControleMissoes: o período da missão anterior ainda corre; a missão "
            "continua esperando");
        return;
    }
    if (Atual() == Missao()) CriaOuRecuperaMissao();
    con.chave = std::string(chave_missao);
    con.RecuperaTempoAtualOuGravado(false);
    Atual().ativo = 1;
    SalvaMissao();
    GravaJa();
}

bool ControleMissoes::PontuaEVerificaMissao(TIPO_MISSAO tipo, int pontuacao,
                                            std::string_view tipoDeLixo, bool pegouOrganico) {
    // The map restores the mission before any match; a match opened on its own (a test, a tool)
    // reads the same stored mission instead of counting for none.
    if (Atual() == Missao()) CriaOuRecuperaMissao();
    Missao& m = Atual();
    if (!m.IsAtivo() || m.IsConcluido() || m.tipo != ToInt(tipo)) return false;
    const bool venceu = m.PontuaEChecaVitoria(tipo, pontuacao, tipoDeLixo, pegouOrganico);
    if (venceu) m.concluido = 1;
    if (m.IsConcluido()) {
        SalvaMissao();
        GravaJa();
    } else if (tipo != TIPO_MISSAO::FAZER_COMBOS_NO_JOGO) {
        SalvaMissao();
    }
    return venceu;
}

const ControleMissoes::Missao& ControleMissoes::MissaoAtual() {
    return Atual();
}

void ControleMissoes::ReiniciaEstado() {
    Atual() = Missao();
}
