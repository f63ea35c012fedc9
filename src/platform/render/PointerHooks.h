#pragma once
/// What the input system asks of the drawing layer, as plain functions to plug into its hooks.
/// Screen points are pixels with the origin at the bottom-left corner, y up (as Camera uses).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/TouchAreas.h"

namespace platform {

class SceneObject;
class InputSystem;

/// Objects of the UI graphics (raycast targets, active and enabled, with some colour or not)
/// whose rectangle holds the point, front-most first. A press goes to the first; a handler
/// that lives on a parent (a button around its image) is found by walking up from it.
std::vector<SceneObject*> UiElementsAt(Vec2 screen);
/// The front-most of those, or nullptr.
SceneObject* UiElementAt(Vec2 screen);

/// Sorting key of an object for pointer order among world objects: the front-most drawable on
/// the object (or, when it has none, among its active descendants), as its sorting layer's
/// position and its order. An object that draws nothing gets kNoPointerSortKey, behind all.
SortKey PointerSortKey(const SceneObject& object);
inline constexpr SortKey kNoPointerSortKey{-1, 0};

/// The same key folded into one number as Drawable::SortKey folds it (larger is in front);
/// kNoSortKey when nothing is drawn.
int64_t WorldSortKey(const SceneObject& object);
constexpr int64_t kNoSortKey = INT64_MIN;

/// Plugs both functions into `input` (its UI hit tester and its sort-key provider).
void ConnectPointerHooks(InputSystem& input);

}  // namespace platform
