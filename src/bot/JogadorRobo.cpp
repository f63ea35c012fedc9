#include "bot/JogadorRobo.h"

#include "bot/IniciaBot.h"
#include "match/GameManager.h"
#include "menu/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"

void JogadorRobo::Configura(Habilidade habilidade, uint64_t semente) {
    jogador_ = std::make_shared<Jogador>(std::move(habilidade), semente);
    leitor_ = std::make_shared<LeitorDeTela>();
}

void JogadorRobo::AcompanhaPartida() {
    // The results count up in three steps of 1.5 s after the end; give them a little more.
    constexpr double SEGUNDOS_DE_RESULTADO = 5;
    // Looked up again only when the match scene changes: a scan of the scene every frame
    // would cost more than the whole player.
    if (!driver_) driver_ = platform::Engine::Current().FindObjectOfType<GameManager>();
    const GameManager* gm = driver_.Get();
    if (!gm) return;
    viuComecar_ = viuComecar_ || gm->startGame;
    if (viuComecar_ && !gm->startGame && fimEm_ < 0) fimEm_ = platform::Time::Now();
    if (fimEm_ >= 0 && platform::Time::Now() - fimEm_ > SEGUNDOS_DE_RESULTADO) terminada_ = true;
}

void JogadorRobo::Update() {
    AcompanhaPartida();
    if (!jogador_) return;
    auto& engine = platform::Engine::Current();
    if (navegador_ && !driver_) {
        Envia(navegador_->Quadro(engine));
        return;
    }
    leitor_->Le(engine, visao_);
    Envia(jogador_->Quadro(visao_));
}

void JogadorRobo::Envia(const std::vector<EventoPonteiro>& eventos) {
    auto* input = platform::InputSystem::For(platform::Engine::Current());
    if (!input) return;
    for (const EventoPonteiro& e : eventos) {
        switch (e.tipo) {
            case EventoPonteiro::Tipo::APERTA:
                input->MouseButton(0, true, e.posicao);
                break;
            case EventoPonteiro::Tipo::MOVE:
                input->MouseMoved(e.posicao);
                break;
            case EventoPonteiro::Tipo::SOLTA:
                input->MouseButton(0, false, e.posicao);
                break;
        }
    }
}

JogadorRobo& IniciaBot(platform::Engine& engine, platform::InputSystem& /*input*/,
                       const std::string& habilidade) {
    Habilidade h = HabilidadePorNome(habilidade);
    // With --seed the player's slips repeat too; without, every run plays a little differently.
    platform::SystemRandom semente;
    const uint64_t s = platform::Random::FixedSeed().value_or(
        static_cast<uint64_t>(semente.NextDouble() * 9007199254740992.0));
    auto& obj = engine.Create("JogadorRobo");
    obj.KeepAcrossScenes();
    auto& robo = obj.Add<JogadorRobo>();
    robo.Configura(std::move(h), s ^ 0x9E3779B97F4A7C15ull);
    // Outside the match it walks the menus to the place of --place (recorded before the start),
    // or to the first place.
    robo.NavegaAte(GameSetup::Instance() ? GameSetup::Instance()->CenarioId() : 0);
    return robo;
}
