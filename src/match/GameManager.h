#pragma once
/// The match driver, one per match scene. At creation it builds and checks the level table and
/// takes the basket kinds and characters of the selected match; when first active it sizes its
/// full-screen touch box, the walls and the launch to the screen, starts the time bar and links
/// the trash items to itself, then refuses equal basket kinds. The match runs only once the
/// tutorial hands over (FimTutorial, then one second). Each physics step counts the match time
/// down (not while the freezing power holds), ends the match below zero, and launches a wave
/// after a random pause whenever no item is left. Items are children of the driver's object.
/// Configuration errors throw std::logic_error with the game's Portuguese message:
///   "Erro na configuração de passagem de nível de dificuldade"  thresholds decrease
///   "O argumento 'quantidade' tem que ser maior que zero"        a wave of 0 or fewer items
///   "Os tipos a coletar não podem ser iguais"                    both baskets take one kind
/// Powers are asked of the shop (Database::GetPoderLoja) at every use, never cached.
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/Vocabulario.h"
#include "missions/ControleMissoes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform

class AvisosPartida;
class Lixo;
class Personagens;
class ProgressBar;
class Rabiscos;

class GameManager : public platform::Component {
  public:
    using Mecanica = GameManagerMecanica;

    static constexpr const char* ERRO_TIPOS_IGUAIS = "Os tipos a coletar não podem ser iguais";
    static constexpr const char* ERRO_QUANTIDADE =
        "O argumento 'quantidade' tem que ser maior que zero";
    static constexpr const char* ERRO_NIVEIS =
        "Erro na configuração de passagem de nível de dificuldade";
    static constexpr const char* TEXTO_MISSAO_CONCLUIDA =
        "Missão Concluída.\n Você ganhou {0} moedas";
    static constexpr int NIVEIS = 7;

    // Scene editor.
    platform::ObjectTemplate lixoModelo;
    platform::Ref<platform::SceneObject> cestoEsquerdo;
    platform::Ref<platform::SceneObject> cestoDireito;
    /// Carries ParedeLimite and exactly three box shapes: left, right, bottom wall.
    platform::Ref<platform::SceneObject> paredesLimite;
    platform::Ref<ProgressBar> BarraDeTempo;
    platform::Ref<Personagens> personagens;
    platform::Ref<Rabiscos> rabisco;
    platform::Ref<platform::UiText> placar;
    /// The mission notice: its first UI text gets the message, then it is shown.
    platform::Ref<platform::SceneObject> notificacoes;
    /// The results panel (carries Pontuacao); inactive until the match ends.
    platform::Ref<platform::SceneObject> pontuacao;
    /// The signs of lost time, a new level and a lost wave (optional).
    platform::Ref<AvisosPartida> avisos;

    /// Where, in the collecting view, a locked item lies whole on screen and clear of the HUD
    /// (world units; empty: items stay where they were locked). When collecting begins, items
    /// outside it glide in, over `deslizeParaColeta` seconds.
    platform::Rect areaDeColeta;
    float deslizeParaColeta = 0.6f;

    LixoTipo tipoEsquerdo = LixoTipo::PLASTICO;
    LixoTipo tipoDireito = LixoTipo::PLASTICO;

    float tempoRecriacaoMax = 2;
    float maxIntervaloEntreItens = 1;
    float delayDeInicio = 2;  // kept for the scene; no operation reads it
    int32_t lancamento = 0;
    int32_t itemEmCombo = 0;
    int32_t acerto = 0;
    int32_t pontosParaUmaMoeda = 0;
    float tempoDeJogo = 0;
    float tempoPenalidadeErro = 0;
    int32_t comboBonusPorCento = 0;
    int32_t pontuacaoNivel1Para2 = 0, pontuacaoNivel2Para3 = 0, pontuacaoNivel3Para4 = 0,
            pontuacaoNivel4Para5 = 0, pontuacaoNivel5Para6 = 0, pontuacaoNivel6Para7 = 0;
    int32_t lixosPorDisparoN1 = 0, lixosPorDisparoN2 = 0, lixosPorDisparoN3 = 0,
            lixosPorDisparoN4 = 0, lixosPorDisparoN5 = 0, lixosPorDisparoN6 = 0,
            lixosPorDisparoN7 = 0;
    int32_t probabilidadeOrganicoN1 = 0, probabilidadeOrganicoN2 = 0, probabilidadeOrganicoN3 = 0,
            probabilidadeOrganicoN4 = 0, probabilidadeOrganicoN5 = 0, probabilidadeOrganicoN6 = 0,
            probabilidadeOrganicoN7 = 0;
    float tempoParaColetaN1 = 0, tempoParaColetaN2 = 0, tempoParaColetaN3 = 0,
          tempoParaColetaN4 = 0, tempoParaColetaN5 = 0, tempoParaColetaN6 = 0,
          tempoParaColetaN7 = 0;

    // Code.
    int32_t dificuldadeAtual = 0;
    int32_t lixosPorDisparo = 0;
    int32_t probabilidadeOrganico = 0;
    float tempoParaColeta = 0;
    std::vector<int32_t> dificuldadeNiveis;
    std::vector<std::vector<float>> configNiveis;
    float disparoBottomGap = 0;
    float lixoScale = 1;
    float gravity = 1;
    float verticalForce = 0;
    float verticalForceLunar = 0;
    float tempoRecriacao = 0;
    bool pegouOrganico = false;
    bool startGame = false;
    /// Set when the match ends: from then on no phase switch, no trail and no points, so the
    /// items destroyed at the end cannot bring the characters back behind the results panel
    /// and the score stays the one the results recorded.
    bool partidaEncerrada = false;
    bool auxDedoCongelante = false;
    int32_t pontos = 0;
    int32_t carga = 0;
    /// Counts the waves started, so a launch left over from an earlier wave is dropped.
    int32_t ondaAtual = 0;
    int32_t moedasPorMissao = 0;
    /// The part of moedasPorMissao already credited, at the completion itself.
    int32_t moedasPorMissaoPagas = 0;
    /// Right deliveries of this match: the stars of the friend who plays along.
    int32_t acertosNaPartida = 0;
    Mecanica mecanica = Mecanica::LANCAMENTO;

    // Engine hooks.
    void Awake() override;        // level table, then SetTiposDosCestos
    void Start() override;        // screen box, time bar, item link, kind check
    void FixedUpdate() override;  // match clock, wave pause, wave start
    void Update() override;       // the touch box stays over the view; a lifted finger ends combos
    void OnPointerUp() override;  // a sweep that began on empty screen ends

    void StartGame() { startGame = true; }
    void StopGame() { startGame = false; }
    bool IsMecanicaLancamento() const { return mecanica == Mecanica::LANCAMENTO; }
    bool IsMecanicaColeta() const { return mecanica == Mecanica::COLETA; }
    void SetMecanica(Mecanica newMecanica);
    void SetTiposDosCestos();

    void NovaCarga(int quantidade);
    platform::Routine WaitDispara(float waitTime);
    void Dispara();
    void LixoSetup(Lixo& lixo);

    /// Twice the world x / y of the screen's top-right corner through the main camera now.
    float GetScreenWidth() const;
    float GetScreenHeight() const;
    void AjustarBoxColliderNaTela();

    void ApresentacaoTutorial();
    void FimTutorial();
    platform::Routine MostraAnimacaoQuinzoStart();
    void ExitCenaJogo();

    int GetPontos() const { return pontos; }
    int GetCarga() const { return carga; }
    bool GetAuxDedoCongelante() const { return auxDedoCongelante; }
    void SetAuxDedoCongelante(bool value) { auxDedoCongelante = value; }
    bool PegouOrganico() const { return pegouOrganico; }
    void SetPegouOrganico(bool value) { pegouOrganico = value; }

    // Levels and scoring.
    void StartPontuacaoDosNiveis();
    void CheckDificuldade();
    void AddPontos(int pontosGanhos);
    void PlayAudioCombo(int size);
    void ExecuteColeta(Lixo& lixo, platform::SceneObject* cesto);
    void CheckMissao(ControleMissoes::TIPO_MISSAO missao, std::string_view tipo, int pontosMissao);

    // End of match.
    void FinalizaJogo();
    platform::Routine RegistraPontuacao();

    LNL_CLONEABLE(GameManager)

  private:
    /// Glides every locked item that would hang outside `areaDeColeta` into it.
    void TrazItensAoAlcance();
    /// How far below the launch line an item must start to be out of sight when first drawn.
    float AbaixoDaLinha(const platform::SceneObject& item, float linha, float impulso) const;
    void CarregaNivel(int nivel);
    void MostraPlacar();
};
