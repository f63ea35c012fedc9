#pragma once
/// The touch areas (every box shape in the physics world, trigger or not) as the pointer sees them
/// at one moment, with the world-space geometry of that moment. Front-most is decided by a sort
/// key that the drawing module provides (sorting layer, then order); equal keys put the area
/// created later on top. Areas name their objects plainly: read them before any game code runs
/// (a hook may destroy objects), and hold what must outlive that by a Ref.
#include <compare>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/OrientedBox.h"

namespace platform {

class PhysicsSystem;

/// Higher keys are drawn in front.
struct SortKey {
    int layer = 0;
    int order = 0;
    auto operator<=>(const SortKey&) const = default;
};
using SortKeyProvider = std::function<SortKey(const SceneObject&)>;

struct TouchArea {
    SceneObject* object = nullptr;
    OrientedBox box;
    uint64_t rank = 0;
};

class TouchAreas {
  public:
    /// Takes the areas of the physics world now (none without physics) in place of the ones
    /// held, reusing their room.
    void Refresh(const PhysicsSystem* physics);
    void Clear() { areas_.clear(); }

    const std::vector<TouchArea>& All() const { return areas_; }
    /// The object of the front-most area containing the point, or nullptr.
    SceneObject* FrontMostAt(Vec2 world, const SortKeyProvider& sortKey) const;
    /// Whether any area of the object contains the point.
    bool IsUnder(const SceneObject& object, Vec2 world) const;

  private:
    std::vector<TouchArea> areas_;
};

}  // namespace platform
