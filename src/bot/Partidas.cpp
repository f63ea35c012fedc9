#include "bot/Partidas.h"

#include <algorithm>
#include <cstdlib>

#include "bot/IniciaBot.h"
#include "bot/JogadorRobo.h"
#include "bot/VistosUmaVez.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "menu/GameSetup.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

int Conta(const platform::Log::Capture& log, std::string_view trecho) {
    int n = 0;
    for (const auto& linha : log.Lines())
        if (linha.find(trecho) != std::string::npos) ++n;
    return n;
}

int MoedasDoLog(const platform::Log::Capture& log) {
    static constexpr std::string_view kPrefixo = "Você ganhou ";
    for (const auto& linha : log.Lines())
        if (linha.rfind(kPrefixo, 0) == 0 &&
            linha.find(" moedas nessa partida") != std::string::npos)
            return std::atoi(linha.c_str() + kPrefixo.size());
    return 0;
}

}  // namespace

Partidas::Partidas(platform::Runtime& runtime) : runtime_(runtime) {}

ResultadoPartida Partidas::Joga(int lugar, const Habilidade& habilidade, uint64_t semente,
                                double dt, double limiteSegundos) {
    auto& engine = runtime_.GetEngine();
    platform::Log::Capture log;
    ResultadoPartida r;
    r.lugar = lugar;
    r.habilidade = habilidade.nome;
    r.semente = semente;

    GameSetup::SelecionaLugar(lugar);
    engine.LoadSceneNow("Jogo");
    if (!robo_) robo_ = &IniciaBot(engine, runtime_.Input(), habilidade.nome);
    robo_->Configura(habilidade, semente);

    const double inicio = platform::Time::Now();
    const int64_t limite = static_cast<int64_t>(limiteSegundos / dt);
    VistosUmaVez<Lixo> organicos;
    bool comecou = false;
    double paradoDesde = -1;
    double fimEm = -1;
    platform::Ref<GameManager> driver = engine.FindObjectOfType<GameManager>();
    for (int64_t quadro = 0; quadro < limite; ++quadro) {
        runtime_.Frame(dt);
        GameManager* gm = driver.Get();
        if (!gm) break;
        r.nivel = gm->dificuldadeAtual + 1;
        r.pontos = gm->pontos;
        bool todosTravados = true, algum = false;
        organicos.EsqueceOsIdos();
        for (auto* filho : gm->Obj().Children()) {
            auto* lixo = filho->Get<Lixo>();
            if (!lixo) continue;
            algum = true;
            todosTravados = todosTravados && lixo->lixoTravado;
            if (lixo->GetTipo() == LixoTipo::ORGANICO) organicos.Ve(*lixo);
        }
        const bool parado = gm->startGame && gm->IsMecanicaLancamento() && algum && todosTravados;
        paradoDesde = parado ? (paradoDesde < 0 ? platform::Time::Now() : paradoDesde) : -1;
        if (paradoDesde >= 0)
            r.segundosParado = std::max(r.segundosParado, platform::Time::Now() - paradoDesde);
        comecou = comecou || gm->startGame;
        if (comecou && !gm->startGame && fimEm < 0) fimEm = platform::Time::Now();
        // The results count up in three steps of 1.5 s; the coins line comes with the last.
        if (fimEm >= 0 && platform::Time::Now() - fimEm > 5) {
            r.terminou = true;
            break;
        }
    }
    r.segundosDeJogo = platform::Time::Now() - inicio;
    r.organicosLancados = organicos.Contados();
    r.explosoes = Conta(log, "Opss... orgânico!");
    r.entregasErradas = Conta(log, "Errou! Perdeu ");
    r.expirados = Conta(log, "Tempo acabou!");
    r.moedas = MoedasDoLog(log);
    r.passouTutorial = comecou;
    for (const auto& linha : log.Lines())
        if (linha.rfind("erro: ", 0) == 0) r.erros.push_back(linha);
    return r;
}

ResumoPartidas Resume(const std::vector<ResultadoPartida>& resultados, int nivelMin, int nivelMax) {
    ResumoPartidas s;
    int organicos = 0, explosoes = 0, noAlvo = 0, erradas = 0, expirados = 0;
    for (const auto& r : resultados) {
        ++s.partidas;
        if (r.terminou) ++s.terminadas;
        s.nivelMedio += r.nivel;
        s.pontosMedios += r.pontos;
        s.moedasMedias += r.moedas;
        organicos += r.organicosLancados;
        explosoes += r.explosoes;
        erradas += r.entregasErradas;
        expirados += r.expirados;
        if (r.nivel >= nivelMin && r.nivel <= nivelMax) ++noAlvo;
        if (r.nivel >= 1 && r.nivel <= 7) ++s.porNivel[r.nivel];
    }
    if (s.partidas == 0) return s;
    const double n = s.partidas;
    s.nivelMedio /= n;
    s.pontosMedios /= n;
    s.moedasMedias /= n;
    s.fracaoExplosoes = organicos ? double(explosoes) / organicos : 0;
    s.explosoesPorPartida = explosoes / n;
    s.fracaoNoAlvo = noAlvo / n;
    s.erradasPorPartida = erradas / n;
    s.expiradosPorPartida = expirados / n;
    return s;
}
