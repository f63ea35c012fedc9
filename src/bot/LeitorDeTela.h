#pragma once
/// Reads the screen of the running match scene into a Visao: items from the live Lixo
/// components under the driver (through the main camera), the driver's two basket areas with
/// the kind of their side, the tutorial from its component and its hint, the phase from the
/// driver. It only looks: nothing in the scene is changed or called. It keeps the ids it gave
/// to items and what it found in the scene (looked up again when a new scene has come), so one
/// reader should follow one engine. The second Le fills a Visao the caller keeps, so a reader
/// called every frame reuses its lists instead of making new ones.
#include <cstdint>
#include <utility>
#include <vector>

#include "bot/Visao.h"
#include "platform/core/Ref.h"

namespace platform {
class Body;
class BoxShape;
class Camera;
class Engine;
class SceneObject;
}  // namespace platform
class GameManager;
class Lixo;
class Tutorial;

class LeitorDeTela {
  public:
    Visao Le(platform::Engine& engine);
    void Le(platform::Engine& engine, Visao& v);

  private:
    /// What the reader keeps of an item it has seen: its id and the parts it reads each frame.
    struct Conhecido {
        platform::Ref<Lixo> lixo;
        Lixo* vivo = nullptr;  // `lixo` as this frame's first sweep found it; read only in that Le
        const platform::SceneObject* obj = nullptr;  // compared only while `lixo` lives
        uint64_t id = 0;
        platform::Ref<platform::BoxShape> forma;
        platform::Ref<platform::Body> corpo;
    };
    /// The record of the item object `obj`, made on first sight; nullptr when it is no item.
    const Conhecido* Conhece(platform::SceneObject& obj);
    /// A basket's touch shape, kept while the driver names the same basket and the shape lives.
    struct CestoConhecido {
        const platform::SceneObject* obj = nullptr;  // compared only, never read
        platform::Ref<platform::BoxShape> forma;
    };
    const platform::BoxShape* FormaDoCesto(CestoConhecido& conhecido,
                                           const platform::SceneObject* cesto);
    void LeCestos(const GameManager& gm, const platform::Camera& camera, Visao& v);
    void Procura(platform::Engine& engine);

    std::vector<Conhecido> conhecidos_;
    uint64_t proximoId_ = 1;
    platform::Vec2 cameraAntes_;
    platform::Ref<GameManager> gm_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<Tutorial> tutorial_;
    CestoConhecido cestos_[2];
};
