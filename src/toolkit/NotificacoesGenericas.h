#pragma once
/// One self-contained notice (the match's "mission completed"): the caller writes the message in
/// its text and calls Notifica; the panel slides by `move` into view over `tempoAnimacao`
/// seconds, stays `aguardaParaSair` seconds and slides back. `Movimento` is true from Notifica
/// until it is back. Each Notifica gives one entering and, after it, one leaving slide; a call
/// while the notice is out slides from where it is to the same place in view, and every slide
/// out ends exactly where the notice rests, so overlapping calls never leave it half on screen.
/// With `tocaSom` the notice chime of "SoundManager" sounds as it comes in.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "toolkit/AnimeGO.h"

class NotificacoesGenericas : public platform::Component, public AnimeGO::AbreMensagem {
  public:
    static constexpr const char* ENTRANDO = "entrando";
    static constexpr const char* SAINDO = "saindo";

    platform::Vec3 move{};
    float tempoAnimacao = 0;
    float aguardaParaSair = 0;
    bool tocaSom = true;

    bool Movimento() const { return movimento; }

    void Notifica();
    void EventoEntrarNaTela();
    void EventoSaidaDaTela();
    void LerMensagem(platform::SceneObject& go, const std::string& msg) override;

    LNL_CLONEABLE(NotificacoesGenericas)

  private:
    platform::Routine AguardaParaDispararEventoSaidaDaTela();
    platform::Vec3 Repouso();

    bool movimento = false;
    std::optional<platform::Vec3> repouso_;
};
