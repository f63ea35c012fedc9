#include "platform/store/DeviceStorage.h"

namespace platform {

void SyncDeviceStorage() {}

}  // namespace platform
