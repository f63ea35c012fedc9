#include "platform/app/FrameLoop.h"

namespace platform {

int DriveFrames(std::unique_ptr<FrameLoop> loop) {
    while (loop->Step()) loop->Pace();
    return loop->Finish();
}

}  // namespace platform
