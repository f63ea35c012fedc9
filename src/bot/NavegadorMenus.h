#pragma once
/// The built-in player around the match, as a child finds the way to a match: on the opening
/// screen it taps the play button, in the story it taps "Pular", on the map it waits until the
/// map takes presses and taps the place it was asked to play (--place; the first place without
/// one), and after the match it does nothing (the results end its run). It looks a moment at
/// every new screen before it taps, taps once and lifts the finger on the next frame, and taps
/// again only if the screen is still there a while later. In the match scene it stays quiet:
/// the match player plays there.
#include <string>
#include <vector>

#include "bot/Jogador.h"

namespace platform {
class Engine;
}

class NavegadorMenus {
  public:
    explicit NavegadorMenus(int lugar) : lugar_(lugar) {}

    /// What the finger does this frame (window pixels).
    const std::vector<EventoPonteiro>& Quadro(platform::Engine& engine);
    int Lugar() const { return lugar_; }

  private:
    /// Where to tap on this screen now, if anywhere.
    bool Alvo(platform::Engine& engine, platform::Vec2& onde) const;

    int lugar_;
    std::string cena_;
    double chegouEm_ = 0;
    double tocouEm_ = -1;
    bool apertado_ = false;
    platform::Vec2 ponto_;
    std::vector<EventoPonteiro> saida_;
};
