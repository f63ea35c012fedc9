#pragma once
/// Chooses the engine's graphics quality level from the device's hardware when first active:
/// graphics memory against 512 MB, processors against 4 and processor speed against 2.4 GHz,
/// each capped at 1, averaged and spread over the levels (truncated):
///   level = (mem + cpus + speed) / 3 × (levels − 1).
/// The low levels draw fewer particles and a coarser finger trail.
#include "platform/core/Component.h"

class QualitySettingsDev : public platform::Component {
  public:
    /// min(currentValue / valueMax, 1).
    static float getMediaConfigDevice(float valueMax, float currentValue);
    /// The level those figures earn among `niveis` levels.
    static int NivelPara(int memoriaGraficaMb, int processadores, int frequenciaMhz, int niveis);

    void Start() override;

    LNL_CLONEABLE(QualitySettingsDev)
};
