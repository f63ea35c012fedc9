#pragma once
/// Game time. Scaled time drives the match, animations and routines; the time scale (0 pauses
/// everything scaled) multiplies it. Real time runs regardless of the scale (in headless runs it
/// advances by the fixed frame time, so runs are reproducible). Internally time is counted in
/// integer microseconds so that comparisons are exact.
#include <cstdint>

namespace platform {

struct TimeState {
    int64_t scaledTicks = 0;     // scaled time since start, microseconds
    int64_t realTicks = 0;       // real time since start, microseconds
    int64_t frameTicks = 0;      // scaled length of the current frame
    int64_t realFrameTicks = 0;  // real length of the current frame
    int64_t fixedStepTicks = 20000;
    int64_t fixedAccumulator = 0;
    int64_t frameCount = 0;
    int maxStepsPerFrame = 8;
    float timeScale = 1.f;
    bool inFixedStep = false;
};

constexpr int64_t kTicksPerSecond = 1000000;
inline int64_t SecondsToTicks(double s) {
    return static_cast<int64_t>(s * kTicksPerSecond + (s >= 0 ? 0.5 : -0.5));
}
inline double TicksToSeconds(int64_t t) {
    return static_cast<double>(t) / kTicksPerSecond;
}

class Time {
  public:
    /// Seconds of scaled time in this frame (the physics step while inside a physics step).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Scaled seconds since start.
    static double Now();
    /// Real seconds since start.
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
};

}  // namespace platform
