#pragma once
/// The engine's named graphics quality levels, lowest first, and the one in use (the highest
/// until something chooses). Levels outside the table are clamped, with one warning line.
/// Drawing code may read the level to spend less on slow devices.
#include <string>
#include <vector>

namespace platform {

class QualitySettings {
  public:
    /// "Muito baixa", "Baixa", "Média", "Alta", "Muito alta", "Ultra".
    static const std::vector<std::string>& Names();
    static int Count() { return int(Names().size()); }
    static int Level();
    /// `applyExpensiveChanges` is accepted for the callers' sake: every change here is cheap.
    static void SetLevel(int level, bool applyExpensiveChanges = true);
    /// Back to the level of a program that has just started (tests).
    static void Reset();

    /// What the level spends on effects: the share of particles emitters make (1 from "Alta"
    /// up, a third at the lowest), and how much farther apart a finger trail's points are
    /// (1 from "Alta" up, 3 at the lowest: a coarser ribbon of fewer triangles).
    static float ParticleShare();
    static float TrailSpacing();
};

}  // namespace platform
