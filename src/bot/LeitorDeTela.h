#pragma once
/// Reads the screen of the running match scene into a Visao: items from the live Lixo
/// components under the driver (through the main camera), the driver's two basket areas with
/// the kind of their side, the tutorial from its component and its hint, the phase from the
/// driver. It only looks: nothing in the scene is changed or called. It keeps the ids it gave
/// to items and what it found in the scene (looked up again when a new scene has come), so one
/// reader should follow one engine.
#include <cstdint>
#include <utility>
#include <vector>

#include "bot/Visao.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class Engine;
}  // namespace platform
class GameManager;
class Lixo;
class Tutorial;

class LeitorDeTela {
  public:
    Visao Le(platform::Engine& engine);

  private:
    uint64_t IdDe(Lixo& lixo);
    void Procura(platform::Engine& engine);

    std::vector<std::pair<platform::Ref<Lixo>, uint64_t>> conhecidos_;
    uint64_t proximoId_ = 1;
    platform::Vec2 cameraAntes_;
    platform::Ref<GameManager> gm_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<Tutorial> tutorial_;
};
