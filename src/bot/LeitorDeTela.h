#pragma once
/// Reads the screen of the running match scene into a Visao: items from the live Lixo
/// components (through the main camera), baskets from the objects tagged "CestoDeColeta" with
/// the kind of their side, the tutorial from its component and its hint, the phase from the
/// driver. It only looks: nothing in the scene is changed or called. It keeps the ids it gave
/// to items, so one reader should follow one engine.
#include <cstdint>
#include <utility>
#include <vector>

#include "bot/Visao.h"
#include "platform/core/Ref.h"

namespace platform {
class Engine;
}
class Lixo;

class LeitorDeTela {
  public:
    Visao Le(platform::Engine& engine);

  private:
    uint64_t IdDe(Lixo& lixo);

    std::vector<std::pair<platform::Ref<Lixo>, uint64_t>> conhecidos_;
    uint64_t proximoId_ = 1;
    platform::Vec2 cameraAntes_;
};
