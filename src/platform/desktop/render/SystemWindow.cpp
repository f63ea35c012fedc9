#include "platform/render/SystemWindow.h"

namespace platform {

uint32_t SystemWindowFlags() {
    return 0;
}

}  // namespace platform
