#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/QualitySettings.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldView.h"

namespace platform {

void ParticleEmitter::Awake() {
    random_ = SplitMix(uint64_t(Random::Range(0, 1 << 30)) * 2654435761u + 1);
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    if (!playing_) {
        cycleTime_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
    stopHandled_ = false;
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

namespace {
float intensity = 1;
}  // namespace

float ParticleEmitter::Intensity() {
    return intensity;
}

void ParticleEmitter::SetIntensity(float share) {
    if (std::isnan(share)) return;
    intensity = std::clamp(share, kMinIntensity, 1.f);
}

float ParticleEmitter::Pick(FloatRange r) {
    return r.min + (r.max - r.min) * random_.NextFloatInclusive();
}

void ParticleEmitter::Spawn() {
    if (int(particles_.size()) >= maxParticles || !Owner()) return;
    Particle p;
    const float a = random_.NextFloatInclusive() * 2 * kPi;
    const float r = emitRadius * std::sqrt(random_.NextFloatInclusive());
    p.position = Owner()->Position().XY() + Vec2{std::cos(a), std::sin(a)} * r;
    const float dir =
        (directionDegrees + (random_.NextFloatInclusive() - 0.5f) * spreadDegrees) * kDegToRad;
    p.velocity = Vec2{std::cos(dir), std::sin(dir)} * (Pick(startSpeed) * intensity);
    p.age = 0;
    p.lifetime = std::max(0.01f, Pick(startLifetime));
    p.size = Pick(startSize);
    p.color = Color::Lerp(startColorA, startColorB, random_.NextFloatInclusive());
    particles_.push_back(p);
}

void ParticleEmitter::Emit(int count) {
    // A lower quality level and the player's reduced motion each make fewer pieces of every
    // burst, but never none of a burst, so a gentle effect is still seen.
    const float share = QualitySettings::ParticleShare() * intensity;
    if (share < 1 && count > 0) count = std::max(1, int(std::lround(float(count) * share)));
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (playing_) {
        const double before = cycleTime_, after = cycleTime_ + seconds;
        // Bursts whose time falls in (before, after], once per cycle when looping.
        const bool first = before == 0;
        for (const auto& b : bursts) {
            if (!looping || duration <= 0) {
                if ((b.time > before || (first && b.time == 0)) && b.time <= after) Emit(b.count);
                continue;
            }
            double k = first ? 0 : std::floor((before - b.time) / duration) + 1;
            for (k = std::max(k, 0.0); b.time + k * duration <= after; k += 1) Emit(b.count);
        }
        if (emissionEnabled && rateOverTime > 0) {
            emitDebt_ += rateOverTime * seconds * QualitySettings::ParticleShare() * intensity;
            const int n = int(emitDebt_);
            emitDebt_ -= n;
            for (int i = 0; i < n; ++i) Spawn();
        }
        cycleTime_ = after;
        if (!looping && cycleTime_ >= duration) playing_ = false;
    }
    if (!playing_ && particles_.empty()) AfterStop();
}

void ParticleEmitter::AfterStop() {
    if (stopHandled_ || !Owner()) return;
    stopHandled_ = true;
    if (stopAction == ParticleStopAction::Destroy)
        Engine::Current().Destroy(*Owner());
    else if (stopAction == ParticleStopAction::Disable)
        Owner()->SetActive(false);
}

Rect ParticleEmitter::WorldBounds() const {
    if (particles_.empty()) return {};
    Vec2 lo = particles_[0].position, hi = lo;
    float big = 0;
    for (auto& p : particles_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
        big = std::max(big, p.size);
    }
    return {lo.x - big, lo.y - big, hi.x - lo.x + 2 * big, hi.y - lo.y + 2 * big};
}

void ParticleEmitter::Draw(Painter& painter, const WorldView& view) {
    const float ppu = view.PixelsPerUnit();
    for (const auto& p : particles_) {
        const float u = Clamp01(p.age / p.lifetime);
        const float size = p.size * Lerp(1.f, endSizeFactor, u) * ppu;
        const Color end{p.color.r * endColor.r, p.color.g * endColor.g, p.color.b * endColor.b,
                        p.color.a * endColor.a};
        const Color c = Color::Lerp(p.color, end, u);
        const Vec2 at = view.ToPixel(p.position);
        if (sprite.Empty())
            painter.FillCircle(at, size / 2, c);
        else
            painter.DrawSprite(sprite, {at, {size * sprite.Aspect(), size}}, c);
    }
}

}  // namespace platform
