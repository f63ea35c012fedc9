// The notices about a character (unlocked, a gift, a record) and the generic slide-in.
#include "foundation/TextoEnum.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"
#include "toolkit/AvatarPersonagem.h"
#include "toolkit/Notificacoes.h"
#include "toolkit/Util.h"

using platform::Ref;
using platform::Routine;
using platform::SceneObject;

PersonagemNotificado PersonagemNotificado::De(EnumPersonagem personagem) {
    return {ToString(personagem),
            {},
            personagem == EnumPersonagem::Belota || personagem == EnumPersonagem::Norvina};
}

std::string Notificacoes::TextoPersonagemLiberado(const PersonagemNotificado& p) {
    return "Você desbloqueou " + std::string(p.garota ? "a" : "o") + " " + p.nome + "!";
}

std::string Notificacoes::TextoPresente(std::string_view nome) {
    return Util::GetNomeTratadoPersonagem(nome) + " acaba de ganhar um presente!";
}

void Notificacoes::MostraPainelPersonagem(SceneObject* painel, const char* qual,
                                          const PersonagemNotificado& p, std::string texto) {
    platform::UiText* alvo = TextoDe(painel, "texto", qual);
    if (!alvo) return;
    if (SceneObject* avatar = painel->Find("Avatar")) MostraAvatar(*avatar, p.nome, p.avatar);
    alvo->SetText(std::move(texto));
    Entra(*painel, -125, ENTRANDO, 0.4f);
    TocaSomDeAviso();
}

void Notificacoes::PersonagemLiberado(const PersonagemNotificado& p) {
    MostraPainelPersonagem(notifPersonagem.Get(), "personagem liberado", p,
                           TextoPersonagemLiberado(p));
}

void Notificacoes::GanhouPresente(const PersonagemNotificado& p) {
    MostraPainelPersonagem(notifPresente.Get(), "presente", p, TextoPresente(p.nome));
}

void Notificacoes::RecordeBatido(const PersonagemNotificado& atual) {
    MostraPainelPersonagem(notifRecorde.Get(), "recorde", atual, "Você bateu seu recorde!");
}

Routine Notificacoes::PainelProntoNaTela(Ref<SceneObject> painel) {
    co_await platform::Wait(2);
    if (painel) VoltaAoRepouso(*painel, SAINDO, 0.4f);
}

void Notificacoes::NotificacaoObjeto(SceneObject& go) {
    notifGeneric = &go;
    Entra(go, -125, ENTRANDO, 0.2f);
}

Routine Notificacoes::ObjetoProntoNaTela() {
    co_await platform::Wait(2);
    if (notifGeneric) VoltaAoRepouso(*notifGeneric, SAINDO, 0.3f);
}
