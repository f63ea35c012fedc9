#pragma once
/// A menu button: VOLTAR (back) or LOJA (shop), acting on the scene's AnimacoesMenu.
/// - LOJA, with the map in front: the shop comes in. With the shop already in front: nothing.
/// - VOLTAR, with the shop in front: the shop goes out and the map comes back, no curtain.
/// - VOLTAR, with the map in front: the loading curtain starts at the press and, once the bounce
///   has settled, the scene `cenaNova` loads.
/// A scene without a director (the match's results) counts as "map in front" with no curtain.
/// Every press ends by opening the click lock.
#include <string>

#include "foundation/Vocabulario.h"
#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

class AnimacoesMenu;

class AcaoBotao : public SomClique {
  public:
    AcaoBotaoNomes nomeBotao = AcaoBotaoNomes::VOLTAR;
    std::string cenaNova;
    platform::Ref<AnimacoesMenu> statusMenu;

    void Init() override;
    void EventoClique() override;
    void ActionFinishClique() override;

    LNL_CLONEABLE(AcaoBotao)

  private:
    bool LojaNaFrente() const;
};
