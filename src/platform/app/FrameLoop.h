#pragma once
/// Who drives the frames of a run. On the desktop the loop is ours: Step, Pace, Step... until
/// Step says the run is over, then Finish, whose code is the process's exit code. In a browser
/// the page drives it: Step runs once per animation frame after DriveFrames has returned, so a
/// FrameLoop keeps everything a run needs on the heap, never on its caller's stack.
#include <memory>

namespace platform {

class FrameLoop {
  public:
    virtual ~FrameLoop() = default;
    /// One frame; false when the run is over (quit, --frames reached, a run with an end done).
    virtual bool Step() = 0;
    /// Waits out the rest of the frame's time (not called where the page paces the frames).
    virtual void Pace() = 0;
    /// Ends the run (quit hooks, the last flush); returns its exit code.
    virtual int Finish() = 0;
};

/// Runs `loop` to its end and returns Finish()'s code (desktop), or hands it to the page and
/// returns 0 at once (web).
int DriveFrames(std::unique_ptr<FrameLoop> loop);

}  // namespace platform
