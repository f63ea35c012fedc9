#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "roster/TurmaFixture.h"

namespace {

using E = EnumPersonagem;

FichaPersonagem& Ficha(std::vector<FichaPersonagem>& fichas, E quem) {
    for (auto& f : fichas)
        if (f.quem == quem) return f;
    throw std::logic_error("sem ficha");
}

using Turma = TurmaFixture;

TEST_F(Turma, LimiteZeroLiberaAntesDeQualquerGravacaoEContinuaLiberado) {
    auto fichas = Fichas();
    Ficha(fichas, E::Bibo).pontosParaLiberar = 80;
    ConfigTurma& c = Cria(fichas);
    EXPECT_TRUE(c.Tavico()->IsLiberado());
    EXPECT_FALSE(c.Bibo()->IsLiberado());
    EXPECT_FALSE(store->HasKey("TavicoLIBERADO"));
    c.Tavico()->Save();
    EXPECT_TRUE(Cria(fichas).Tavico()->IsLiberado());
    EXPECT_EQ(store->GetInt("TavicoLIBERADO"), 1);
}

TEST_F(Turma, DoisBloqueadosAlcancadosSaoLiberadosUmPorChamadaNaOrdemDaTurma) {
    auto fichas = Fichas();
    Ficha(fichas, E::Norvina).pontosParaLiberar = 100;
    Ficha(fichas, E::Quinzo).pontosParaLiberar = 110;
    Ficha(fichas, E::Rutero).pontosParaLiberar = 130;
    ConfigTurma& c = Cria(fichas);
    c.Tavico()->SetPontos(70);
    c.Belota()->SetPontos(50);
    ASSERT_EQ(c.TotalPontosTurma(), 120);

    EXPECT_EQ(c.LibereiAlguem(), c.Norvina());
    EXPECT_FALSE(c.Quinzo()->IsLiberado());
    EXPECT_EQ(c.LibereiAlguem(), c.Quinzo());
    EXPECT_EQ(c.LibereiAlguem(), nullptr);
    EXPECT_FALSE(c.Rutero()->IsLiberado());
    EXPECT_EQ(store->GetInt("QuinzoLIBERADO"), 1);
}

TEST_F(Turma, PresentesSaemUmPorChamadaNaOrdemDaListaAteOsPontos) {
    auto fichas = Fichas();
    Ficha(fichas, E::Bibo).presentes = {
        {"bibo_bola_item_01", 10}, {"bibo_pipa_item_02", 40}, {"bibo_pião_item_03", 60}};
    ConfigTurma& c = Cria(fichas);
    c.SetPersonagem(E::Bibo);
    c.Bibo()->SetPontos(50);

    Presente* primeiro = c.GanheiPresente();
    ASSERT_NE(primeiro, nullptr);
    EXPECT_EQ(primeiro->Pontuacao(), 10);
    Presente* segundo = c.GanheiPresente();
    ASSERT_NE(segundo, nullptr);
    EXPECT_EQ(segundo->Pontuacao(), 40);
    EXPECT_EQ(c.GanheiPresente(), nullptr);
    EXPECT_EQ(store->GetInt("Bibobibo_bola_item_01ENTREGUE"), 1);
    EXPECT_FALSE(store->HasKey("Bibobibo_pião_item_03ENTREGUE"));

    EXPECT_EQ(c.TenhoPresentesParaAbrir(*c.Bibo()).size(), 2u);
    c.AbriEstePresente(*primeiro);
    EXPECT_EQ(c.TenhoPresentesParaAbrir(*c.Bibo()), std::vector<Presente*>{segundo});
    EXPECT_EQ(c.TodosOsPresentesAbertos(*c.Bibo()), std::vector<Presente*>{primeiro});
    EXPECT_EQ(c.TodosOsPresentesGanhos(*c.Bibo()).size(), 2u);
}

TEST_F(Turma, SemPersonagemOuSemListaNaoHaPresente) {
    ConfigTurma& c = Cria();
    c.SetPersonagem(nullptr);
    EXPECT_EQ(c.GanheiPresente(), nullptr);
    c.SetPersonagem(E::Tavico);
    c.Tavico()->SetPontos(500);
    EXPECT_EQ(c.GanheiPresente(), nullptr);
    EXPECT_TRUE(c.TenhoPresentesParaAbrir(*c.Tavico()).empty());
}

TEST_F(Turma, NovoRecordeSoQuandoOProvisorioEMaiorEOProvisorioSempreZera) {
    ConfigTurma& c = Cria();
    Personagem& p = *c.Belota();
    p.SetRecorde(30);
    p.SetRecordeTemp(20);
    EXPECT_FALSE(c.SalvaNovoRecorde(p));
    EXPECT_EQ(p.Recorde(), 30);
    EXPECT_EQ(p.RecordeTemp(), 0);
    EXPECT_EQ(store->GetInt("BelotaRECORDE"), 30);

    p.SetRecordeTemp(45);
    EXPECT_TRUE(c.SalvaNovoRecorde(p));
    EXPECT_EQ(p.Recorde(), 45);
    EXPECT_EQ(store->GetInt("BelotaRECORDETEMP", -1), 0);
}

TEST_F(Turma, PontosFicamEntreZeroEOMaximoNoPersonagemENaTurma) {
    ConfigTurma& c = Cria();
    c.Tavico()->SetPontos(120000);
    EXPECT_EQ(c.Tavico()->Pontos(), 99999);
    c.Belota()->SetPontos(99999);
    EXPECT_EQ(c.TotalPontosTurma(), 99999);

    c.SetPersonagem(E::Rutero);
    c.AddOuSubtraiPontosPersonagem(2147483647);
    EXPECT_EQ(c.Rutero()->Pontos(), 99999);
    c.AddOuSubtraiPontosPersonagem(-200000);
    EXPECT_EQ(c.Rutero()->Pontos(), 0);
}

TEST_F(Turma, CadaAvatarEAFiguraComPMaisONomeEmMinusculas) {
    std::vector<Figura> avatares;
    for (const auto& m : Members<EnumPersonagem>()) {
        std::string nome(m.nome);
        for (char& ch : nome) ch = static_cast<char>(std::tolower(ch));
        avatares.push_back({"p_" + nome, platform::Sprite("svg/avatar_" + nome + ".svg")});
    }
    avatares.erase(avatares.begin() + 3);  // Bibo has no picture
    ConfigTurma& c = Cria(Fichas(), avatares);
    EXPECT_EQ(c.Tavico()->Avatar().file, "svg/avatar_tavico.svg");
    EXPECT_EQ(c.Rutero()->Avatar().file, "svg/avatar_rutero.svg");
    EXPECT_TRUE(c.Bibo()->Avatar().Empty());
}

TEST_F(Turma, ProcuraPeloNomeDoEnumEGarotasPelaIdentidade) {
    ConfigTurma& c = Cria();
    for (const auto& m : Members<EnumPersonagem>()) {
        ASSERT_NE(c.ParsePersonagem(m.valor), nullptr);
        EXPECT_EQ(c.ParsePersonagem(m.valor)->Nome(), m.nome);
    }
    EXPECT_EQ(c.ParsePersonagem(static_cast<E>(42)), nullptr);
    EXPECT_TRUE(c.IsGarota(c.Belota()));
    EXPECT_TRUE(c.IsGarota(c.Norvina()));
    EXPECT_FALSE(c.IsGarota(c.Bibo()));
    EXPECT_FALSE(c.IsGarota(nullptr));
    c.SetPersonagem(E::Norvina);
    EXPECT_TRUE(c.IsGarota());
}

TEST_F(Turma, OQueFoiGuardadoVoltaNaProximaConfiguracao) {
    auto fichas = Fichas();
    Ficha(fichas, E::Bibo).pontosParaLiberar = 80;
    Ficha(fichas, E::Bibo).presentes = {{"bibo_bola_item_01", 10}};
    {
        ConfigTurma& c = Cria(fichas);
        Personagem& b = *c.Bibo();
        b.SetPontos(12);
        b.SetRecorde(300);
        b.SetRecordeTemp(310);
        b.SetNivel(4);
        b.SetAcertosConsecutivos(7);
        b.SetLiberado(1);
        b.Save();
        c.AbriEstePresente((*b.Presentes())[0]);
    }
    ConfigTurma& c = Cria(fichas);
    EXPECT_EQ(ConfigBrivanos::FindMe(), &c);
    const Personagem& b = *c.Bibo();
    EXPECT_EQ(b.Pontos(), 12);
    EXPECT_EQ(b.Recorde(), 300);
    EXPECT_EQ(b.RecordeTemp(), 310);
    EXPECT_EQ(b.Nivel(), 4);
    EXPECT_EQ(b.AcertosConsecutivos(), 7);
    EXPECT_TRUE(b.IsLiberado());
    EXPECT_EQ((*b.Presentes())[0].Aberto(), 1);
    for (const char* chave :
         {"BiboPONTOS", "BiboRECORDE", "BiboRECORDETEMP", "BiboNIVEL", "BiboACERTOS",
          "BiboLIBERADO", "Bibobibo_bola_item_01ENTREGUE", "Bibobibo_bola_item_01ABERTO"})
        EXPECT_TRUE(store->HasKey(chave)) << chave;
}

TEST_F(Turma, ValorAdulteradoNoArquivoEAvisadoEDeixaOCampoComoEstava) {
    store->SetString("TavicoPONTOS", "muitos");
    store->SetInt("TavicoRECORDE", int64_t{1} << 40);
    store->SetInt("BelotaPONTOS", 250000);
    platform::Log::Capture log;
    ConfigTurma& c = Cria();
    EXPECT_EQ(c.Tavico()->Pontos(), 0);
    EXPECT_EQ(c.Tavico()->Recorde(), 0);
    EXPECT_EQ(c.Belota()->Pontos(), 99999);
    EXPECT_TRUE(log.Contains("\"TavicoPONTOS\" guarda um texto"));
    EXPECT_TRUE(log.Contains("\"TavicoRECORDE\" guarda 1099511627776"));
    EXPECT_EQ(store->GetString("TavicoPONTOS"), "muitos");
}

TEST(Presente, SomEChavesSaemDoNomeEAvisoQuandoFaltaItem) {
    platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
    platform::Log::Capture log;
    Presente p("Tavico", "tavico_raquete_item_01", 10);
    EXPECT_EQ(p.NomeAudio(), "tavico_raquete_audio_01");
    EXPECT_EQ(p.KeyEntregue(), "Tavicotavico_raquete_item_01ENTREGUE");
    EXPECT_EQ(p.KeyAberto(), "Tavicotavico_raquete_item_01ABERTO");
    EXPECT_FALSE(log.Contains("precisa conter"));

    Presente sem("Tavico", "raquete", 10);
    EXPECT_EQ(sem.NomeAudio(), "raquete");
    EXPECT_TRUE(log.Contains(
        "Nome do presente precisa conter a palavra 'item'. \n Ex: tavico_raquete_item_01"));
    EXPECT_EQ(Presente("Bibo", "item_item", 1).NomeAudio(), "audio_audio");
}

TEST(Presente, SoLeQuandoAChaveDeEntregueExiste) {
    auto store = std::make_shared<platform::MemoryStore>();
    platform::PreferenceStore::SetCurrent(store);
    store->SetInt("Bibob_item_1ABERTO", 1);
    EXPECT_EQ(Presente("Bibo", "b_item_1", 5).Aberto(), 0);
    store->SetInt("Bibob_item_1ENTREGUE", 1);
    Presente p("Bibo", "b_item_1", 5);
    EXPECT_EQ(p.Entregue(), 1);
    EXPECT_EQ(p.Aberto(), 1);
    store->DeleteKey("Bibob_item_1ABERTO");
    EXPECT_EQ(Presente("Bibo", "b_item_1", 5).Aberto(), 0);
}

TEST(Personagem, DestaqueNaCorDoPersonagemESegundaTabelaNaoMudaNada) {
    platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
    Personagem p("Quinzo", 0, "Adora [latinhas] e [papel].", "#F5a");
    EXPECT_EQ(p.DescricaoComDestaque(),
              "Adora <color=#F5a>latinhas</color> e <color=#F5a>papel</color>.");
    EXPECT_FLOAT_EQ(p.Cor().r, 1.f);
    EXPECT_FLOAT_EQ(p.Cor().g, 85 / 255.f);
    EXPECT_EQ(p.Presentes(), nullptr);
    p.SetListPresentes({{"q_item_1", 10}, {"q_item_2", 40}});
    p.SetListPresentes({{"q_item_3", 1}});
    ASSERT_NE(p.Presentes(), nullptr);
    ASSERT_EQ(p.Presentes()->size(), 2u);
    EXPECT_EQ((*p.Presentes())[1].NomePresente(), "q_item_2");
}

}  // namespace
