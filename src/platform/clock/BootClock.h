#pragma once
/// The system's boot clock, as the trusted clock reads it: time elapsed since the device (or, in
/// a browser, the page) started, counting sleep where the system can, and a name for that start.
/// A later reading with the same name belongs to the same start, so the time between two runs is
/// known exactly; a new name means the clock started again from zero.
#include <cstdint>
#include <string>

namespace platform {

/// Elapsed since the start, in ticks of 100 ns; never decreases.
int64_t BootClockTicks();
/// Names the current start; empty when the system does not tell.
std::string BootClockId();

}  // namespace platform
