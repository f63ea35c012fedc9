#pragma once
/// Makes the current preference store durable whenever the application is paused or quits,
/// however it got there (focus lost, window closed, the back key, a signal), after every
/// component has written what it keeps at that moment. An engine service the runtime installs.
#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;

class FlushOnLeave : public EngineSystem {
  public:
    explicit FlushOnLeave(Engine& engine);
    ~FlushOnLeave() override;
    FlushOnLeave(const FlushOnLeave&) = delete;
    FlushOnLeave& operator=(const FlushOnLeave&) = delete;

    void ApplicationPaused(bool paused) override;
    void ApplicationQuitting() override;

  private:
    Engine& engine_;
};

}  // namespace platform
