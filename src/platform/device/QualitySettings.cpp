#include "platform/device/QualitySettings.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

namespace {

int& Current() {
    static int level = QualitySettings::Count() - 1;
    return level;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names{"Muito baixa", "Baixa",      "Média",
                                                "Alta",        "Muito alta", "Ultra"};
    return names;
}

void QualitySettings::Reset() {
    Current() = Count() - 1;
}

int QualitySettings::Level() {
    return Current();
}

float QualitySettings::ParticleShare() {
    static constexpr float share[] = {0.35f, 0.5f, 0.75f, 1, 1, 1};
    return share[std::clamp(Level(), 0, 5)];
}

float QualitySettings::TrailSpacing() {
    static constexpr float spacing[] = {3, 2, 1.5f, 1, 1, 1};
    return spacing[std::clamp(Level(), 0, 5)];
}

void QualitySettings::SetLevel(int level, bool /*applyExpensiveChanges*/) {
    const int clamped = std::clamp(level, 0, Count() - 1);
    if (clamped != level)
        Log::Warning("quality level " + std::to_string(level) + " is outside 0.." +
                     std::to_string(Count() - 1) + "; using " + std::to_string(clamped));
    Current() = clamped;
}

}  // namespace platform
