#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
TimeState& T() {
    return Engine::Current().TimeData();
}
}  // namespace

float Time::DeltaTime() {
    auto& t = T();
    if (t.inFixedStep) return static_cast<float>(TicksToSeconds(t.fixedStepTicks));
    return static_cast<float>(TicksToSeconds(t.frameTicks));
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(TicksToSeconds(T().realFrameTicks));
}
float Time::FixedDeltaTime() {
    return static_cast<float>(TicksToSeconds(T().fixedStepTicks));
}
void Time::SetFixedDeltaTime(float seconds) {
    int64_t ticks = SecondsToTicks(seconds);
    T().fixedStepTicks = ticks > 0 ? ticks : 1;
}
double Time::Now() {
    return TicksToSeconds(T().scaledTicks);
}
double Time::RealtimeSinceStartup() {
    return TicksToSeconds(T().realTicks);
}
float Time::TimeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    T().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::FrameCount() {
    return T().frameCount;
}

}  // namespace platform
