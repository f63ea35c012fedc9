#pragma once
/// The base of everything drawn in the world through the main camera (sprites, shapes, sectors,
/// trails, particles, world texts). Drawables draw back to front by sorting layer (see
/// SortingLayers), then by `sortingOrder` (higher in front), then farther z first, then in
/// creation order. A disabled drawable, or one on an inactive object, is not drawn.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Painter;
struct WorldView;

class Drawable : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// The layer's position and the order folded into one number; larger draws in front.
    int64_t SortKey() const;
    /// The world box it covers (for view tests); empty when it covers nothing.
    virtual Rect WorldBounds() const = 0;
    /// Draws itself; called once per frame in sorting order.
    virtual void Draw(Painter& painter, const WorldView& view) = 0;
};

/// The sort key of the pair (layer position, order), as Drawable::SortKey folds it.
int64_t FoldSortKey(int layerIndex, int order);

}  // namespace platform
