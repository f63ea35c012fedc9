#pragma once
/// Makes a scribble follow the primary finger. It sits on an object with a TrailDrawer. While
/// the press moves, the object goes to the world point under the finger, the tip (`render`)
/// turns towards the stroke's recent direction (a reference point refreshed every 0.1 s), and
/// tip, particles and sound come on. When the finger rests or lifts a countdown of the trail
/// drawer's `time` starts; at its end tip and particles go off so the ribbon fades first. A
/// lift pauses the sound at once. `render`, `particle` and `audioSource` are each optional.
/// The object moves in the same frame as the touch, before drawing, so the ribbon never lags.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Drawable;
class ParticleEmitter;
class SoundPlayer;
class TrailDrawer;
}  // namespace platform

class TrailMouse : public platform::Component {
  public:
    // Scene editor.
    platform::Ref<platform::Drawable> render;
    platform::Ref<platform::ParticleEmitter> particle;
    platform::Ref<platform::SoundPlayer> audioSource;

    // Per frame.
    platform::Vec2 draggedPos;
    platform::Vec2 renderPos;
    const float maxTimeUpdadeReference = 0.1f;
    float auxTimeReference = 0;
    platform::Ref<platform::TrailDrawer> trailRenderer;
    float time = 0;
    bool desaparecerComponentes = false;

    TrailMouse() = default;
    TrailMouse(const TrailMouse& other);

    void Start() override;
    void Update() override;

    void SetEnable(bool mEnabled);
    void SetComponentsEnabled(bool mEnabled);
    void LigaDesligaAudio(bool liga);
    void SetDesaparecerComponentes(bool valor);
    void MoveTrailMouse();
    void RotateRenderer();

    LNL_CLONEABLE(TrailMouse)
};
