#pragma once
/// Where the store's files end up. On the desktop a committed transaction is on the disk already,
/// and this does nothing. In a browser the files live in memory and this copies them to the
/// browser's persistent storage (IndexedDB), in the background; copies asked for while one runs
/// are made once it has finished, so the last flush always arrives.
namespace platform {

void SyncDeviceStorage();

}  // namespace platform
