#pragma once
/// The menu's animation director: lets the map come in when the screen starts, swaps it for the
/// shop and back, and plays the loading curtain before a scene change. It drives three animators
/// set by the scene, by trigger:
///   minimap:    "gatilho_minimap_entrada" (comes in), "gatilho_minimap_saida" (goes out);
///   loja:       "gatilho_loja_entrando", "gatilho_loja_saindo";
///   carregando: "gatilho_carregando" (the curtain closes).
/// Each wait lasts the length of the first clip of the animator concerned, so a scene sets the
/// pace by its clips. `LojaAnimada` is true from the moment the shop is asked in until the map is
/// back. The map opens for presses once it has come in and one more second has passed, and only
/// the first time (the pointer is still inactive then): after the shop it is already open.
/// PlayAudioAnimacao plays the director's own sound player; clips call it by an event.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}
class ItemEspacoMenu;
class Ponteiro;

class AnimacoesMenu : public platform::Component {
  public:
    static constexpr const char* GATILHO_MINIMAP_ENTRADA = "gatilho_minimap_entrada";
    static constexpr const char* GATILHO_MINIMAP_SAIDA = "gatilho_minimap_saida";
    static constexpr const char* GATILHO_LOJA_ENTRANDO = "gatilho_loja_entrando";
    static constexpr const char* GATILHO_LOJA_SAINDO = "gatilho_loja_saindo";
    static constexpr const char* GATILHO_CARREGANDO = "gatilho_carregando";

    platform::Ref<platform::Animator> loja;
    platform::Ref<platform::Animator> minimap;
    platform::Ref<platform::Animator> carregando;
    platform::Ref<Ponteiro> ponteiroQuinzo;

    bool LojaAnimada() const { return isLojaAnimada; }

    platform::Routine AnimacaoInicioTela();
    platform::Routine AnimacaoLojaEntrando();
    platform::Routine AnimacaoLojaSaindo();
    /// The curtain, then the match of `itemMenu` (GameSetup::SelecaoMenuMap).
    platform::Routine AnimacaoItemMenu(ItemEspacoMenu& itemMenu);
    void AnimacaoCarregando();
    void PlayAudioAnimacao();

    void Start() override;

    LNL_CLONEABLE(AnimacoesMenu)

  private:
    static platform::Routine ItemMenu(platform::Ref<AnimacoesMenu> eu,
                                      platform::Ref<ItemEspacoMenu> item);
    /// The first clip's length of an animator; 0 without one.
    static float Duracao(const platform::Ref<platform::Animator>& animator);
    static void Dispara(const platform::Ref<platform::Animator>& animator, const char* gatilho);

    bool isLojaAnimada = false;
};
