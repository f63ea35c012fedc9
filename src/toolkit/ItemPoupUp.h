#pragma once
/// A button of a dialog: it clicks and bounces like every button, then hands the dialog it sits
/// in (the nearest AbstractPoupUp from its parent up) the action its own object's name stands
/// for: "Botao_fechar" closes, "Botao_sim" answers yes, "Botao_nao" answers no; any other name
/// only clicks. It opens the click lock in every case, also when it finds no dialog (which it
/// says in the log).
#include "platform/core/Ref.h"
#include "toolkit/AbstractPoupUp.h"
#include "toolkit/SomClique.h"

class ItemPoupUp : public SomClique {
  public:
    platform::Ref<AbstractPoupUp> controller;

    void ActionFinishClique() override;

    LNL_CLONEABLE(ItemPoupUp)
};
