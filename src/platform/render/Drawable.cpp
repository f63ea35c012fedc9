#include "platform/render/Drawable.h"

#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/WorldView.h"

namespace platform {

int64_t FoldSortKey(int layerIndex, int order) {
    return (int64_t(layerIndex) << 32) + (int64_t(order) + (int64_t(1) << 31));
}

int64_t Drawable::SortKey() const {
    return FoldSortKey(SortingLayers::IndexOf(sortingLayerName), sortingOrder);
}

WorldView WorldView::Of(const Camera& camera, Vec2 framePixels) {
    return {camera.ViewRect(), framePixels};
}

}  // namespace platform
