// Box2D times every phase of every step, and every island within it, for a b2Profile that
// nothing here reads: two clock reads each, an eighth of a headless match's time. With Box2D as
// a shared library (Debian's), these definitions take the place of its own: its calls go
// through the dynamic linker, which binds them to the program's definitions first, so a step
// reads no clock. A static Box2D has no such seam (its timers then stay as they are): the build
// defines LNL_BOX2D_SHARED only for the shared one. PhysicsSystem asks Box2dTimersReplaced, which
// keeps this file in the link.
#include <box2d/b2_timer.h>

namespace platform {
bool Box2dTimersReplaced() {
#ifdef LNL_BOX2D_SHARED
    return true;
#else
    return false;
#endif
}
}  // namespace platform

#ifdef LNL_BOX2D_SHARED
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0;
}
#endif
