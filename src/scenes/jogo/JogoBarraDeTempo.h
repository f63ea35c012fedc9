#pragma once
/// The match time bar: a long ProgressBar in mode 2 on the UI canvas (top centre), with its
/// "Fundo" fill, "BordaEsq" / "BordaDir" end caps and a small clock icon, turning from green
/// through yellow to red as the time runs out. The driver calls SetTempoMax / UpdateTempo.
#include "platform/core/Scene.h"

class ProgressBar;

ProgressBar& BuildBarraDeTempo(platform::Scene& scene, platform::SceneObject& canvas);
