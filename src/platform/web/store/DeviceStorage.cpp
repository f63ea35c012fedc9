#include "platform/store/DeviceStorage.h"

#include <emscripten.h>

namespace platform {

// The page's script (page.js) owns the IndexedDB mount and runs the copies one at a time.
void SyncDeviceStorage() {
    EM_ASM({
        if (Module.lnlSyncStorage) Module.lnlSyncStorage();
    });
}

}  // namespace platform
