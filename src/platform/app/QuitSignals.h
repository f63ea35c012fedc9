#pragma once
/// SIGTERM, SIGINT and SIGHUP turn into an orderly quit in every run mode, windowed or headless:
/// the frame loop sees QuitSignal() and leaves the way a closed window does, so the progress is
/// flushed. A second signal while quitting ends the process at once. After the orderly quit,
/// DieOfQuitSignal() ends the process by the same signal, so that whoever sent it sees the
/// usual exit status.
namespace platform {

/// Installs the handlers; SDL, started later, leaves them in place.
void CatchQuitSignals();
/// The signal caught since CatchQuitSignals(), or 0.
int QuitSignal();
/// Re-raises the caught signal with its default action; returns if none was caught.
void DieOfQuitSignal();

}  // namespace platform
