#pragma once
/// A particle emitter. While it plays it emits `rateOverTime` particles a second (when
/// `emissionEnabled`) plus its bursts, from a circle around its object, in a cone about
/// `directionDegrees` (counter-clockwise from +x). Particles live in the world once emitted,
/// fall with `gravity`, shrink or grow to `endSizeFactor` and blend from their start colour to
/// it times `endColor`. A non-looping emitter stops after `duration`; when everything has faded,
/// `stopAction` may destroy or deactivate its object. It advances with the scaled frame time,
/// with its own generator seeded from the engine's (so seeded runs repeat).
/// The intensity, one for the whole program (the player's reduced-motion setting), makes every
/// emitter gentler below 1: that share of its particles, at that share of their speed.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace platform {

struct FloatRange {
    float min = 0, max = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

enum class ParticleStopAction { None, Destroy, Disable };

class ParticleEmitter : public Drawable {
  public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1.f;  // seconds of a cycle
    bool emissionEnabled = true;
    float rateOverTime = 10.f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    FloatRange startLifetime{0.6f, 1.0f};  // seconds
    FloatRange startSpeed{1.f, 2.f};       // world units per second
    FloatRange startSize{0.1f, 0.2f};      // world units (diameter)
    float endSizeFactor = 0.5f;
    Color startColorA = Color::White();
    Color startColorB = Color::White();  // each particle picks a colour between A and B
    Color endColor{1, 1, 1, 0};          // multiplies the start colour at the end of a life
    Vec2 gravity{0, 0};                  // world units per second squared
    float emitRadius = 0.f;              // world units
    float directionDegrees = 90.f;
    float spreadDegrees = 360.f;  // full width of the cone
    Sprite sprite;                // optional; a soft disc when empty
    ParticleStopAction stopAction = ParticleStopAction::None;

    /// 1 as designed; held within kMinIntensity..1.
    static constexpr float kMinIntensity = 0.2f;
    static float Intensity();
    static void SetIntensity(float share);

    void Play();
    /// Stops emitting; living particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Emits `count` particles at once.
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    /// Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }
    float PlaybackTime() const { return float(cycleTime_); }
    /// Advances by `seconds` (Update does it with the frame time).
    void Simulate(float seconds);

    void Awake() override;
    void Update() override;
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;

    LNL_CLONEABLE(ParticleEmitter)

  private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size;
        Color color;
    };
    void Spawn();
    float Pick(FloatRange r);
    void AfterStop();

    std::vector<Particle> particles_;
    SplitMix random_{0};
    double cycleTime_ = 0;
    double emitDebt_ = 0;
    bool playing_ = false;
    bool stopHandled_ = true;  // nothing to stop until it has played
};

}  // namespace platform
