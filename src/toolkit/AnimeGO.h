#pragma once
/// Small animation routines: fades, a counting number and a slide to a local position. Each
/// operation only builds a Routine; the caller starts it on one of its own components
/// (component.StartRoutine(AnimeGO::NumberTo(text, 0, 25, 1))) and it lives while that component's
/// object is active. Routines never cancel each other: two on the same target both write each
/// frame. Quirks kept on purpose, since callers rely on the timing:
///  - a UI renderer fade ends without writing its target: the alpha stays at the last value
///    written for a t below 1 (close to, not equal to, the target); the text fade does reach it;
///  - a move lands exactly on endPos on the step where its progress reaches 1 and delivers its
///    message one frame later; its start is the position at its first step.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Component;
class SceneObject;
class SoundPlayer;
class UiText;
class UiGraphic;

}  // namespace platform

class AnimeGO {
  public:
    /// Told when a move ends: `go` is the object that moved, `msg` the text given at the start.
    class AbreMensagem {
      public:
        virtual ~AbreMensagem() = default;
        virtual void LerMensagem(platform::SceneObject& go, const std::string& msg) = 0;
    };

    /// A receiver held safely across frames: a component that implements AbreMensagem, or none.
    /// It reads as none once the component is destroyed.
    class Destinatario {
      public:
        Destinatario() = default;
        Destinatario(std::nullptr_t) {}
        template <class T>
        Destinatario(T* receptor) : componente_(receptor), interface_(receptor) {}
        AbreMensagem* Get() const { return componente_ ? interface_ : nullptr; }

      private:
        platform::Ref<platform::Component> componente_;
        AbreMensagem* interface_ = nullptr;
    };

    static platform::Routine FadeTo(platform::UiText& text, float aValue, float aTime);
    static platform::Routine FadeRendererUI(platform::Component& mb, float aValue, float aTime);
    /// Starts one renderer fade on `mb` for every UI element of `go` and its active descendants.
    static platform::Routine FadeRendererUI(platform::Component& mb, platform::SceneObject& go,
                                            float aValue, float aTime);
    static platform::Routine FadeRendererUI(platform::UiGraphic& cr, float aValue, float aTime);
    /// Counts atualPontos -> atualPontos + novosPontos over aTime seconds, truncating.
    static platform::Routine NumberTo(platform::UiText& textNumber, int atualPontos,
                                      int novosPontos, float aTime);
    static platform::Routine NumberTo(platform::UiText& textNumber, std::string prefixo,
                                      int atualPontos, int novosPontos, float aTime);
    static platform::Routine MoveObject(platform::SceneObject& objeto, platform::Vec3 endPos,
                                        float time, std::string msg, Destinatario abreMsg);
    /// With a sound player (may be null): started (pause-aware) at the first step, restarted
    /// whenever it ran out when `repet`, stopped at the end.
    static platform::Routine MoveObject(platform::SceneObject& objeto, platform::Vec3 endPos,
                                        float time, std::string msg, Destinatario abreMsg,
                                        platform::SoundPlayer* audioSource, bool repet);
    static void IniciaAudioCasoNecessario(platform::SoundPlayer* audioSource);
    static void EntregaMensagem(platform::SceneObject& go, const Destinatario& abreMsg,
                                const std::string& msg);

  private:
    // The routines themselves hold references that read as none once a target is destroyed:
    // a target that dies mid-way ends its routine quietly.
    static platform::Routine Fade(platform::Ref<platform::UiText> text, float aValue, float aTime);
    static platform::Routine FadeGrupo(platform::Ref<platform::Component> mb,
                                       platform::Ref<platform::SceneObject> go, float aValue,
                                       float aTime);
    static platform::Routine FadeRenderer(platform::Ref<platform::UiGraphic> cr, float aValue,
                                          float aTime);
    static platform::Routine Conta(platform::Ref<platform::UiText> textNumber, std::string prefixo,
                                   int atualPontos, int novosPontos, float aTime);
    static platform::Routine Move(platform::Ref<platform::SceneObject> objeto,
                                  platform::Vec3 endPos, float time, std::string msg,
                                  Destinatario abreMsg,
                                  platform::Ref<platform::SoundPlayer> audioSource, bool repet);
};
