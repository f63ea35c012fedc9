#include "roster/ConfigTurma.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "toolkit/AudioManager.h"
#include "toolkit/Notificacoes.h"

void GravaTurmaAgora() {
    platform::PreferenceStore::Current().Flush();
}

void ConfigTurma::ConfereFichas() const {
    std::array<int, 7> vezes{};
    for (const FichaPersonagem& f : fichas) {
        if (!IsMember(f.quem))
            throw std::logic_error(ERRO_FICHAS + std::string("personagem desconhecido (") +
                                   std::to_string(ToInt(f.quem)) + ")");
        if (++vezes[static_cast<size_t>(f.quem)] > 1)
            throw std::logic_error(ERRO_FICHAS + ToString(f.quem) + " aparece mais de uma vez");
    }
    for (const auto& m : Members<EnumPersonagem>())
        if (vezes[static_cast<size_t>(m.valor)] == 0)
            throw std::logic_error(ERRO_FICHAS + std::string(m.nome) + " está faltando");
}

void ConfigTurma::InitPersonagens() {
    ConfereFichas();
    galera.clear();
    for (const FichaPersonagem& f : fichas) {
        auto persona =
            std::make_shared<Personagem>(ToString(f.quem), f.pontosParaLiberar, f.descricao, f.cor);
        if (!f.presentes.empty()) persona->SetListPresentes(f.presentes);
        galera.push_back(persona.get());
        porEnum[static_cast<size_t>(f.quem)] = std::move(persona);
    }
    RestauraSelecao();
}

void ConfigTurma::RestauraSelecao() {
    const std::string guardado =
        platform::PreferenceStore::Current().GetString(KEY_PERSONAGEM_SELECIONADO);
    const auto quem = FromString<EnumPersonagem>(guardado);
    Personagem* escolhido = quem ? ParsePersonagem(*quem) : nullptr;
    if (escolhido && !escolhido->IsLiberado()) escolhido = nullptr;
    if (!escolhido) {
        if (!guardado.empty())
            platform::Log::Warning("Turma: o personagem escolhido guardado (\"" + guardado +
                                   "\") não existe ou está bloqueado; usando " +
                                   ToString(selecionadoPadrao));
        escolhido = ParsePersonagem(selecionadoPadrao);
    }
    restaurando = true;
    SetPersonagem(escolhido);
    restaurando = false;
    // The voices speak for the chosen friend of whichever configuration is current.
    AudioManager::personagemAtual = []() -> std::optional<EnumPersonagem> {
        const ConfigBrivanos* config = ConfigBrivanos::FindMe();
        const Personagem* p = config ? config->GetPersonagem() : nullptr;
        return p ? FromString<EnumPersonagem>(p->Nome()) : std::nullopt;
    };
}

void ConfigTurma::SelecaoMudou() {
    if (restaurando) return;
    Personagem* persona = GetPersonagem();
    if (!persona) return;
    auto& store = platform::PreferenceStore::Current();
    if (store.GetString(KEY_PERSONAGEM_SELECIONADO) == persona->Nome()) return;
    store.SetString(KEY_PERSONAGEM_SELECIONADO, persona->Nome());
    GravaTurmaAgora();
}

void ConfigTurma::AddOuSubtraiPontosPersonagem(int pontos) {
    Personagem* persona = GetPersonagem();
    if (!persona) return;
    // In 64 bits: a huge change must saturate, not wrap around.
    const int64_t soma = int64_t{persona->Pontos()} + pontos;
    persona->SetPontos(static_cast<int>(std::clamp<int64_t>(soma, 0, MAX_PONTOS)));
    persona->Save();
}

TurmaNaPartida ConfigTurma::FimDePartida(int acertos, int pontuacao) {
    TurmaNaPartida r;
    r.quem = GetPersonagem();
    if (!r.quem) return r;
    r.estrelasAntes = r.quem->Pontos();
    AddOuSubtraiPontosPersonagem(std::max(acertos, 0));
    r.estrelasGanhas = r.quem->Pontos() - r.estrelasAntes;
    if (pontuacao > std::max(r.quem->Recorde(), r.quem->RecordeTemp())) {
        r.quem->SetRecordeTemp(pontuacao);
        r.recordeBatido = true;
    }
    r.quem->Save();
    r.liberado = LibereiAlguem();
    r.presente = GanheiPresente();
    GravaTurmaAgora();
    platform::Log::Info("Turma: " + r.quem->Nome() + " ganhou " + std::to_string(r.estrelasGanhas) +
                        " estrelas (tem " + std::to_string(r.quem->Pontos()) + ", a turma " +
                        std::to_string(TotalPontosTurma()) + ")");
    if (r.recordeBatido)
        platform::Log::Info("Turma: novo recorde de " + r.quem->Nome() + ": " +
                            std::to_string(pontuacao));
    if (r.liberado) platform::Log::Info("Turma: liberou " + r.liberado->Nome());
    if (r.presente)
        platform::Log::Info("Turma: " + r.quem->Nome() + " ganhou o presente " +
                            r.presente->NomePresente());
    return r;
}

void ConfigTurma::AnunciaFimDePartida(TurmaNaPartida resultado) {
    if (!resultado.quem || !IsActiveAndEnabled()) return;
    StartRoutine(Anuncia(resultado));
}

namespace {

PersonagemNotificado Notificado(const ConfigBrivanos& config, const Personagem& p) {
    return {p.Nome(), p.Avatar().file, config.IsGarota(&p)};
}

Notificacoes* Avisos() {
    return platform::Engine::Current().FindObjectOfType<Notificacoes>();
}

}  // namespace

platform::Routine ConfigTurma::Anuncia(TurmaNaPartida r) {
    // The results count up first; then the friend's news, one notice at a time.
    co_await platform::Wait(esperaAnunciosSegundos);
    if (Notificacoes* avisos = Avisos(); avisos && r.estrelasGanhas > 0) {
        avisos->Pontos(r.estrelasAntes, r.estrelasGanhas);
        co_await platform::Wait(intervaloAnunciosSegundos);
    }
    if (Notificacoes* avisos = Avisos(); avisos && r.recordeBatido) {
        avisos->RecordeBatido(Notificado(*this, *r.quem));
        co_await platform::Wait(intervaloAnunciosSegundos);
    }
    if (Notificacoes* avisos = Avisos(); avisos && r.liberado) {
        avisos->PersonagemLiberado(Notificado(*this, *r.liberado));
        co_await platform::Wait(intervaloAnunciosSegundos);
    }
    if (Notificacoes* avisos = Avisos(); avisos && r.presente)
        avisos->GanhouPresente(Notificado(*this, *r.quem));
}
