#pragma once
/// The label under a shop item's picture, kept in step with the item every frame: the price with
/// its coin while the item is for sale; once owned, the time left of a power ("29 min", "45 s"),
/// "É seu!" for a scribble, "Usando!" for the selected one.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform
class Item;

class CartaoLoja : public platform::Component {
  public:
    platform::Ref<Item> item;
    /// Shown while the item is for sale (coin and price).
    platform::Ref<platform::SceneObject> preco;
    /// Shown once the item is owned; `txtPosse` says how, `ampulheta` shows on powers only.
    platform::Ref<platform::SceneObject> posse;
    platform::Ref<platform::UiText> txtPosse;
    platform::Ref<platform::SceneObject> ampulheta;

    /// What is left of a validity, as a child reads it: "1 h 05 min", "29 min", "45 s".
    static std::string TempoRestante(int horas, int minutos, int segundos);

    void Start() override { Atualiza(); }
    void Update() override { Atualiza(); }

    LNL_CLONEABLE(CartaoLoja)

  private:
    void Atualiza();
};
