#pragma once
/// The hardware figures the game scores to pick a quality level: processor count and speed,
/// graphics memory. A desktop does not report its graphics memory portably: it is estimated as
/// a quarter of the system memory, at most 2048 MB. Unknown figures are 0. Tests may replace the
/// figures with SetForTests.
namespace platform {

struct HardwareFigures {
    int processorCount = 0;
    int processorFrequencyMhz = 0;
    int graphicsMemoryMb = 0;
    int systemMemoryMb = 0;
};

class SystemInfo {
  public:
    static int ProcessorCount();
    static int ProcessorFrequencyMhz();
    static int GraphicsMemoryMb();
    static int SystemMemoryMb();
    /// Replaces the figures (tests); a null pointer goes back to the machine's.
    static void SetForTests(const HardwareFigures* figures);
};

}  // namespace platform
