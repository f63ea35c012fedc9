#pragma once
/// What a selectable item is told when the player picks it: the picked item's object.
namespace platform {
class SceneObject;
}

class AbstractItemSelecionado {
  public:
    virtual ~AbstractItemSelecionado() = default;
    virtual void ItemSelecionado(platform::SceneObject& item) = 0;
};
