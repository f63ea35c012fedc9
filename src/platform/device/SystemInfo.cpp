#include "platform/device/SystemInfo.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace platform {

namespace {

std::optional<HardwareFigures>& Fake() {
    static std::optional<HardwareFigures> f;
    return f;
}

// The highest speed the first processor can run at: cpufreq knows it in kHz; otherwise the
// current speed from /proc/cpuinfo.
int ReadFrequencyMhz() {
    std::ifstream freq("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long khz = 0;
    if (freq >> khz && khz > 0) return int(khz / 1000);
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        try {
            return int(std::stod(line.substr(colon + 1)));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

}  // namespace

void SystemInfo::SetForTests(const HardwareFigures* figures) {
    if (figures)
        Fake() = *figures;
    else
        Fake().reset();
}

int SystemInfo::ProcessorCount() {
    if (Fake()) return Fake()->processorCount;
    return SDL_GetCPUCount();
}

int SystemInfo::ProcessorFrequencyMhz() {
    if (Fake()) return Fake()->processorFrequencyMhz;
    static const int mhz = ReadFrequencyMhz();
    return mhz;
}

int SystemInfo::SystemMemoryMb() {
    if (Fake()) return Fake()->systemMemoryMb;
    return SDL_GetSystemRAM();
}

int SystemInfo::GraphicsMemoryMb() {
    if (Fake()) return Fake()->graphicsMemoryMb;
    return std::min(2048, SystemMemoryMb() / 4);
}

}  // namespace platform
