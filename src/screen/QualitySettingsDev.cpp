#include "screen/QualitySettingsDev.h"

#include <algorithm>

#include "platform/device/QualitySettings.h"
#include "platform/device/SystemInfo.h"

using platform::QualitySettings;
using platform::SystemInfo;

float QualitySettingsDev::getMediaConfigDevice(float valueMax, float currentValue) {
    return std::min(currentValue / valueMax, 1.f);
}

int QualitySettingsDev::NivelPara(int memoriaGraficaMb, int processadores, int frequenciaMhz,
                                  int niveis) {
    float soma = 0;
    soma += std::min(float(memoriaGraficaMb) * 0.001953125f, 1.f);
    soma += std::min(float(processadores) * 0.25f, 1.f);
    soma += std::min(float(frequenciaMhz) / 1000.f / 2.4f, 1.f);
    return int(soma / 3.f * float(niveis - 1));
}

void QualitySettingsDev::Start() {
    const int nivel = NivelPara(SystemInfo::GraphicsMemoryMb(), SystemInfo::ProcessorCount(),
                                SystemInfo::ProcessorFrequencyMhz(), QualitySettings::Count());
    QualitySettings::SetLevel(nivel, true);
}
