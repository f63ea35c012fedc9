#include "platform/app/QuitSignals.h"

#include <signal.h>

namespace platform {

namespace {

volatile sig_atomic_t caught = 0;

void OnQuitSignal(int signal) {
    caught = signal;
}

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: a game stuck while quitting still dies at the second Ctrl-C.
    action.sa_flags = SA_RESETHAND;
    for (int s : kQuitSignals) sigaction(s, &action, nullptr);
}

int QuitSignal() {
    return caught;
}

void DieOfQuitSignal() {
    const int s = caught;
    if (s == 0) return;
    signal(s, SIG_DFL);
    raise(s);
}

}  // namespace platform
