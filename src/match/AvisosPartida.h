#pragma once
/// What the match shows of its penalties and progress, without touching a rule:
///   Penalidade   a wrong basket's lost time ("−3 s") flies from the item up into the time bar;
///   SubiuDeNivel a burst with the new level ("Nível 2!") over the middle of the screen;
///   OndaPerdida  the notice that an organic item took the wave with it.
/// Each sign is made from a scene template whose first world text gets the words, placed in
/// the camera's view of the moment and destroyed when its time is over. Without a template a
/// sign is skipped.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace platform {
class SceneObject;
}

class AvisosPartida : public platform::Component {
  public:
    // Scene editor.
    platform::ObjectTemplate modeloPenalidade;
    platform::ObjectTemplate modeloNivel;
    platform::ObjectTemplate modeloOndaPerdida;
    /// How far under the screen's top edge the time bar's middle lies (world units).
    float alturaDaBarra = 0.5f;
    float vooPenalidade = 0.9f;  // seconds from the item to the bar
    float duracaoNivel = 1.8f;
    float duracaoOndaPerdida = 1.8f;
    /// Where the level and wave notices stand, from the view's centre (world units).
    platform::Vec2 posicaoNivel{0, 1.6f};
    platform::Vec2 posicaoOndaPerdida{0, 0.5f};

    /// "−3 s" for three seconds lost.
    static std::string TextoPenalidade(float segundos);
    static std::string TextoNivel(int nivel);
    static constexpr const char* TEXTO_ONDA_PERDIDA = "Ops! Era lixo orgânico!";

    void Penalidade(platform::Vec2 de, float segundos);
    void SubiuDeNivel(int nivel);
    void OndaPerdida();

    LNL_CLONEABLE(AvisosPartida)

  private:
    platform::SceneObject* Mostra(const platform::ObjectTemplate& modelo, platform::Vec2 onde,
                                  const std::string& texto, float duracao);
    platform::Routine Voa(platform::Ref<platform::SceneObject> sinal, platform::Vec2 de,
                          float segundos);
};
