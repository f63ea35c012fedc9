#include "menu/AnimacoesMenu.h"

#include "menu/GameSetup.h"
#include "menu/ItemEspacoMenu.h"
#include "menu/Ponteiro.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "toolkit/Util.h"

void AnimacoesMenu::Start() {
    StartRoutine(AnimacaoInicioTela());
}

float AnimacoesMenu::Duracao(const platform::Ref<platform::Animator>& animator) {
    const platform::Animator* a = animator.Get();
    return a && a->ClipCount() > 0 ? Util::GetTimeLengthAnimator(*a) : 0.f;
}

void AnimacoesMenu::Dispara(const platform::Ref<platform::Animator>& animator,
                            const char* gatilho) {
    if (platform::Animator* a = animator.Get()) a->SetTrigger(gatilho);
}

platform::Routine AnimacoesMenu::AnimacaoInicioTela() {
    isLojaAnimada = false;
    Dispara(minimap, GATILHO_MINIMAP_ENTRADA);
    co_await platform::Wait(Duracao(minimap) + 1);
    Ponteiro* p = ponteiroQuinzo.Get();
    if (p && !p->Obj().ActiveSelf()) p->SetPositionPonteiro();
}

platform::Routine AnimacoesMenu::AnimacaoLojaEntrando() {
    isLojaAnimada = true;
    Dispara(minimap, GATILHO_MINIMAP_SAIDA);
    co_await platform::Wait(Duracao(minimap));
    Dispara(loja, GATILHO_LOJA_ENTRANDO);
}

platform::Routine AnimacoesMenu::AnimacaoLojaSaindo() {
    Dispara(loja, GATILHO_LOJA_SAINDO);
    co_await platform::Wait(Duracao(loja));
    StartRoutine(AnimacaoInicioTela());
}

void AnimacoesMenu::AnimacaoCarregando() {
    Dispara(carregando, GATILHO_CARREGANDO);
}

platform::Routine AnimacoesMenu::AnimacaoItemMenu(ItemEspacoMenu& itemMenu) {
    return ItemMenu(this, &itemMenu);
}

platform::Routine AnimacoesMenu::ItemMenu(platform::Ref<AnimacoesMenu> eu,
                                          platform::Ref<ItemEspacoMenu> item) {
    if (!eu) co_return;
    eu->AnimacaoCarregando();
    co_await platform::Wait(Duracao(eu->carregando));
    if (!item) co_return;
    // A menu always carries its record; one made here keeps a scene without it playable.
    if (!GameSetup::Instance()) GameSetup::SelecionaLugar(item->GetCenarioID());
    GameSetup::Instance()->SelecaoMenuMap(*item);
}

void AnimacoesMenu::PlayAudioAnimacao() {
    Util::PlayAudioSource(Obj().Get<platform::SoundPlayer>());
}
