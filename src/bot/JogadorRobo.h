#pragma once
/// The built-in player in the engine: a component on an object kept across scene loads that,
/// every frame, reads the screen (LeitorDeTela), asks its Jogador what the finger does and feeds
/// that to the engine's input as mouse events in window pixels. The events reach the game at the
/// next frame's input dispatch, as a real finger's would. Outside the match it taps its way to
/// a match through the menus (NavegadorMenus) when told to.
#include <memory>

#include "bot/Jogador.h"
#include "bot/LeitorDeTela.h"
#include "bot/NavegadorMenus.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameManager;

class JogadorRobo : public platform::Component {
  public:
    void Configura(Habilidade habilidade, uint64_t semente);
    /// Also finds its way from the screens around the match to a match at `lugar`.
    void NavegaAte(int lugar) { navegador_ = std::make_shared<NavegadorMenus>(lugar); }
    const Jogador* GetJogador() const { return jogador_.get(); }
    /// A match was played to its end and its results have had time to count up.
    bool PartidaTerminada() const { return terminada_; }

    void Update() override;

  private:
    void AcompanhaPartida();
    void Envia(const std::vector<EventoPonteiro>& eventos);

    platform::Ref<GameManager> driver_;
    bool viuComecar_ = false;
    double fimEm_ = -1;
    bool terminada_ = false;
    std::shared_ptr<Jogador> jogador_;
    std::shared_ptr<LeitorDeTela> leitor_;
    std::shared_ptr<NavegadorMenus> navegador_;
    Visao visao_;  // refilled every frame; kept so its lists keep their room
};
