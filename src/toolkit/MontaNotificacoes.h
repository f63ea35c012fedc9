#pragma once
/// The notice panels, ready for any screen, in the game's look: a rounded white card with a
/// coloured rim and a soft shade, the character's avatar and big dark text.
///
///   Notificacoes& avisos = BuildNotificacoes(scene);     // once, in the scene builder
///   avisos.Pontos(120, 30);                              // points of the current character
///   avisos.PersonagemLiberado(PersonagemNotificado::De(EnumPersonagem::Bibo));
///   avisos.GanhouPresente(PersonagemNotificado::De(EnumPersonagem::Tavico));
///   avisos.RecordeBatido(PersonagemNotificado::De(EnumPersonagem::Belota));
///   avisos.Tijolinho("Arraste cada lixo até a lixeira da sua cor!", false);
///
/// The panels sit on a canvas of their own drawn over every other (so a notice is never hidden
/// under a screen's panels) and never take a press. At rest each panel waits just outside the
/// screen: the points and character notices above the top edge, the brick notice below the
/// bottom edge. Sizes and colours come from scenes/avisos.json.
///
/// BuildAvisoDeCima makes a one-off notice (NotificacoesGenericas) under the top edge of
/// `canvas`, like the match's "mission completed": write its text ("Texto", the first UI text
/// under it), then call Notifica().
#include <string>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

class Notificacoes;
class NotificacoesGenericas;

Notificacoes& BuildNotificacoes(platform::Scene& scene);
/// `icone`: a picture file shown at the card's left (empty for none).
NotificacoesGenericas& BuildAvisoDeCima(platform::SceneObject& canvas, const std::string& nome,
                                        const std::string& icone, float largura = 720,
                                        float altura = 150);
