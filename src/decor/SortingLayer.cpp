#include "decor/SortingLayer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Drawable.h"

void SortingLayer::Aplica() {
    if (!Owner()) return;
    for (auto* d : Obj().GetAllInChildren<platform::Drawable>(true))
        d->sortingLayerName = layerName;
}
