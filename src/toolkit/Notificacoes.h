#pragma once
/// The notice centre: panels that slide into view, stay a moment and slide back out.
///   Pontos(antes, mudanca)     points won or lost by the current character: the count runs up
///                              (never past MAX_PONTOS) or drops, with "+30" / "-30" floating in
///   Tijolinho(msg, automatico) the brick notice from below: 3 s on screen, or until
///                              TiraTijolinhoDaTela when automatico; calls out of turn are ignored
///   PersonagemLiberado(p)      "Você desbloqueou o Bibo!" with the avatar
///   GanhouPresente(p)          "Távico acaba de ganhar um presente!"
///   RecordeBatido(p)           "Você bateu seu recorde!" with the current character's avatar
///   NotificacaoObjeto(go)      slides any object down 125 units and back after 2 s
/// BuildNotificacoes (MontaNotificacoes.h) puts the panels on a canvas. Each move reports its
/// arrival (LerMensagem) with "entrando", "saindo" or "semAcao", which drives what comes next.
/// The panels, their named children and the offsets and times are those of the game's notices;
/// offsets are in the units of the panel's parent.
/// A notice called again while its panel is still out slides back exactly to where the panel
/// rests, so overlapping calls never leave a panel stuck half on screen (the brick notice, which
/// refuses overlaps, moves by its offsets as given). A panel or child missing from the scene
/// makes its notice say so in the log and do nothing.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "toolkit/AnimeGO.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform

/// Who a notice is about: the roster name as stored ("Tavico"), the avatar picture (empty: the
/// one the game draws for that name) and whether the text speaks of a girl ("a Belota").
struct PersonagemNotificado {
    std::string nome;
    std::string avatar;
    bool garota = false;
    /// The roster's own character, its avatar and article.
    static PersonagemNotificado De(EnumPersonagem personagem);
};

class Notificacoes : public platform::Component, public AnimeGO::AbreMensagem {
  public:
    static constexpr const char* SAINDO = "saindo";
    static constexpr const char* ENTRANDO = "entrando";
    static constexpr const char* SEM_ACAO = "semAcao";
    static constexpr int VLR_TIJOLINHO_SAINDO = -230;
    static constexpr int VLR_TIJOLINHO_ENTRANDO = 230;
    /// The cap on a character's points (the roster caps them the same way).
    static constexpr int MAX_PONTOS = 99999;

    // Scene: the panels.
    platform::Ref<platform::SceneObject> notifPontos;      // children "Texto", "PontoNovo"
    platform::Ref<platform::SceneObject> notifTijolinho;   // child "texto"
    platform::Ref<platform::SceneObject> notifPersonagem;  // children "Avatar", "texto"
    platform::Ref<platform::SceneObject> notifRecorde;     // children "Avatar", "texto"
    platform::Ref<platform::SceneObject> notifPresente;    // children "Avatar", "texto"
    platform::Ref<platform::SceneObject> notifGeneric;     // the last generic object

    int numPontos = 0;
    int numPontosPersonagem = 0;
    int direcaoTijolinho = 0;
    platform::Ref<platform::UiText> pontosPersonagem;
    platform::Ref<platform::UiText> pontosNovos;

    bool TijolinhoAutomatico() const { return tijolinhoAutomatico; }
    bool AnimandoTijolinho() const { return animandoTijolinho; }
    bool TijolinhoNaTela() const { return tijolinhoNaTela; }
    bool IsAnimado() const { return isAnimado; }

    void MoveEixoY(platform::SceneObject& go, int dir, std::string msg, float time);
    void Pontos(int numPontosPersonagem_, int numPontos_);
    void Tijolinho(std::string msg, bool automatico, int valor = VLR_TIJOLINHO_ENTRANDO);
    void TiraTijolinhoDaTela(int valor = VLR_TIJOLINHO_SAINDO);
    void PersonagemLiberado(const PersonagemNotificado& personaLiberado);
    void GanhouPresente(const PersonagemNotificado& personagem);
    void RecordeBatido(const PersonagemNotificado& atual);
    void NotificacaoObjeto(platform::SceneObject& go);
    void LerMensagem(platform::SceneObject& go, const std::string& msg) override;

    /// The texts the notices write, exactly as shown.
    static std::string TextoPontoNovo(int numPontos);
    static std::string TextoPersonagemLiberado(const PersonagemNotificado& p);
    static std::string TextoPresente(std::string_view nome);

    LNL_CLONEABLE(Notificacoes)

  private:
    platform::Routine PontosProntoNaTela();
    platform::Routine TijolinhoProntoNaTela();
    platform::Routine PainelProntoNaTela(platform::Ref<platform::SceneObject> painel);
    platform::Routine ObjetoProntoNaTela();

    /// Slides `go` to `dir` below (or above) its resting place, or back to it.
    void Entra(platform::SceneObject& go, int dir, std::string msg, float time);
    void VoltaAoRepouso(platform::SceneObject& go, std::string msg, float time);
    platform::Vec3 Repouso(platform::SceneObject& go);
    /// Writes the avatar and the text of a character panel, then slides it in.
    void MostraPainelPersonagem(platform::SceneObject* painel, const char* qual,
                                const PersonagemNotificado& p, std::string texto);
    platform::UiText* TextoDe(platform::SceneObject* painel, const char* filho, const char* qual);
    void TocaSomDeAviso();

    bool tijolinhoAutomatico = false;
    bool animandoTijolinho = false;
    bool tijolinhoNaTela = false;
    bool isAnimado = false;

    struct LugarDeRepouso {
        platform::Ref<platform::SceneObject> objeto;
        platform::Vec3 posicao;
    };
    std::vector<LugarDeRepouso> repousos_;
};
