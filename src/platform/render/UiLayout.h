#pragma once
/// Lays out every active canvas and visits its UI objects in drawing order (canvases by
/// sorting order, then each hierarchy parents first, children in order). Drawing and pointer
/// hit tests share this walk, so what is hit is exactly what is seen.
#include <functional>

#include "platform/core/Math.h"
#include "platform/render/Affine.h"

namespace platform {

class SceneObject;
class Canvas;

struct UiPlacement {
    Rect rect;          // the element's rectangle in its layout space (canvas units, y up)
    Affine toCanvas;    // layout space -> canvas units (origin bottom-left of the screen)
    Affine toPixels;    // layout space -> frame pixels (origin top-left, y down)
    float canvasScale;  // pixels per canvas unit
};

using UiVisitor = std::function<void(SceneObject&, const UiPlacement&)>;

/// Every UI object below the active canvases, the canvas objects themselves excluded.
void ForEachUiElement(const UiVisitor& visit);
/// The same for one canvas.
void ForEachUiElement(const Canvas& canvas, const UiVisitor& visit);

}  // namespace platform
