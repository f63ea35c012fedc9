// The browser paces the frames (one per animation frame, none while the page is hidden): the
// run is kept here for the page's lifetime and stepped from the page's main loop.
#include <emscripten.h>

#include <exception>

#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

std::unique_ptr<FrameLoop>& Running() {
    static std::unique_ptr<FrameLoop> loop;
    return loop;
}

void End(int code) {
    emscripten_cancel_main_loop();
    EM_ASM(
        {
            if (Module.lnlEnded) Module.lnlEnded($0);
        },
        code);
}

void StepOnce() {
    static bool first = true;
    FrameLoop& loop = *Running();
    try {
        const bool more = loop.Step();
        if (first) {
            // The page takes its loading screen down only now: the first frame is drawn and the
            // game takes touches.
            first = false;
            EM_ASM({
                if (Module.lnlFirstFrame) Module.lnlFirstFrame();
            });
        }
        if (more) return;
        End(loop.Finish());
    } catch (const std::exception& e) {
        // What main would print before exiting with status 1 on the desktop.
        Log::Error(std::string("lixo-no-lugar: ") + e.what());
        End(1);
    }
}

}  // namespace

int DriveFrames(std::unique_ptr<FrameLoop> loop) {
    Running() = std::move(loop);
    emscripten_set_main_loop(StepOnce, 0, false);
    return 0;
}

}  // namespace platform
