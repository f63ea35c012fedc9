#pragma once
/// The map's pointer (Quinzo). When the map opens, SetPositionPonteiro shows him on the place
/// of the visible background (Cenarios::IndexCenario) and opens the map for presses. A press on
/// a place makes him glide there in a straight line, in `velocidadeMovimento` seconds whatever
/// the distance; on arrival the menu's director plays the loading curtain and loads the match
/// of that place. `ponteiroLiberado` is one flag for the whole program: false at start and from
/// the press on a place until the map opens again, so a second press while he travels is lost.
/// Optional scene touches: `figura`, a child turned to face where he goes, and `passos`, an
/// animator given the trigger "gatilho_andando" when he sets off and "gatilho_parado" when he
/// arrives (a walk). Neither changes when or where he arrives.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "toolkit/AnimeGO.h"

namespace platform {
class Animator;
class SceneObject;
}  // namespace platform
class AnimacoesMenu;
class ItemEspacoMenu;

class Ponteiro : public platform::Component, public AnimeGO::AbreMensagem {
  public:
    static inline bool ponteiroLiberado = false;

    platform::Ref<AnimacoesMenu> animacoes;
    /// The anchor of each place, by place number.
    std::vector<platform::Ref<platform::SceneObject>> ancoras;
    float velocidadeMovimento = 0.5f;
    platform::Ref<ItemEspacoMenu> destino;

    platform::Ref<platform::SceneObject> figura;
    platform::Ref<platform::Animator> passos;

    /// Puts the pointer (activated if needed) on the visible background's place; opens the map.
    void SetPositionPonteiro();
    void MovePonteiroPara(ItemEspacoMenu& itemDestino);
    void LerMensagem(platform::SceneObject& go, const std::string& msg) override;

    LNL_CLONEABLE(Ponteiro)
};
