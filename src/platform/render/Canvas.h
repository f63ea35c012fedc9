#pragma once
/// A screen-space UI canvas. Its object's descendants with UI rectangles and graphics are laid
/// out in canvas units and drawn over the world, in hierarchy order (parents first, later
/// siblings in front); canvases draw in increasing `sortingOrder`.
/// Canvas units follow the reference resolution (1280×800). In `Expand` mode (the default) the
/// scale is the smaller of width/1280 and height/800, so the whole reference area always fits:
/// a wider phone (2340×1080) matches height (scale 1.35, 1733 units across), a squarer tablet
/// matches width; anchors place the edges. MatchWidth and MatchHeight force one side.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class CanvasScaleMode { Expand, MatchWidth, MatchHeight };

class Canvas : public Component {
  public:
    Vec2 referenceResolution{1280, 800};
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    int sortingOrder = 0;

    /// Pixels per canvas unit on the current screen.
    float ScaleFactor() const;
    /// The canvas's size in canvas units on the current screen.
    Vec2 Size() const;

    static float ScaleFor(Vec2 screen, Vec2 reference, CanvasScaleMode mode);

    /// The enabled canvases on active objects of the running engine, in the order a search of
    /// every object meets them (the scene's objects as created, then those kept across scenes).
    static const std::vector<Canvas*>& Active();

    ~Canvas() override { ++changes_; }
    void OnEnable() override { ++changes_; }
    void OnDisable() override { ++changes_; }

    LNL_CLONEABLE(Canvas)

  private:
    // Counts canvases coming, going and freed, so Active() keeps its answer until one does.
    static inline uint64_t changes_ = 0;
};

}  // namespace platform
