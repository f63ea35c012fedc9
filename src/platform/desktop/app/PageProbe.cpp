#include "platform/app/PageProbe.h"

namespace platform {

void SetPageProbe(std::function<std::string()>) {}

}  // namespace platform
