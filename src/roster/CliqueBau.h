#pragma once
/// The chest on a roster card: at the end of its click it opens the gift grid on the card's
/// character and opens the click lock. While the character has gifts waiting to be opened the
/// chest calls the child: it shows its child "Aviso" and sets "gatilho_bau_chama" on its
/// animator; once the grid has been opened it calms down ("gatilho_bau_calmo").
#include "platform/core/Ref.h"
#include "toolkit/SomClique.h"

class PersonagemMono;

class CliqueBau : public SomClique {
  public:
    static constexpr const char* GATILHO_CHAMA = "gatilho_bau_chama";
    static constexpr const char* GATILHO_CALMO = "gatilho_bau_calmo";

    void Init() override;
    void ActionFinishClique() override;

    void ChamaAtencao();
    void Acalma();

    platform::Ref<PersonagemMono> cartao;

    LNL_CLONEABLE(CliqueBau)

  private:
    void Avisa(bool chamando);
};
