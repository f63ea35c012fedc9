#pragma once
/// One piece of trash. In the launching phase a finger sweeping over it locks it in the air (it
/// scores, its hidden clock is made, it joins the stroke's combo); sweeping over an organic item
/// makes it explode and wipes the wave (under the bubble power the first touch only bursts its
/// bubble). In the collecting phase a press drags it, keeping the grip point, and releasing it
/// over a basket area (tag "CestoDeColeta") hands it to the driver; a press that began in the
/// launching phase never delivers. Locked items lose collecting time while the collecting clocks
/// run and vanish when it runs out. The static state is shared by every item and the driver and
/// outlives scenes; a destroyed item referenced there counts as none.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

namespace platform {
class SceneObject;
class SpriteDisplay;
}  // namespace platform

class GameManager;
class LixoResources;
class Relogio;

class Lixo : public platform::Component {
  public:
    using Tipo = LixoTipo;
    using ComboList = std::vector<platform::Ref<Lixo>>;

    static constexpr const char* TAG = "Lixo";
    static constexpr const char* TAG_CESTO = "CestoDeColeta";
    static constexpr const char* GATILHO_COMBO = "gatilho_txt_combo";

    // Shared by every item.
    static float maxLifeTime;
    static platform::Ref<Lixo> lastInCombo;
    static bool travouLixoOrganico;
    static bool decrementaRelogio;
    static platform::StaticSlot<GameManager> gameManager;
    static int32_t lixosTravadosCount;
    static std::vector<platform::Ref<Lixo>> inSceneList;

    // Scene editor.
    platform::ObjectTemplate modeloLixoTimer;
    platform::ObjectTemplate modeloLixoSumindo;
    platform::ObjectTemplate modeloExplosaoOrganico;
    platform::ObjectTemplate modeloBolhaProtetora;
    /// The bubble bursting, made where it was when the first touch pops it.
    platform::ObjectTemplate modeloBolhaEstourando;
    /// Animated object with a world-text child that shows "x " and the combo size.
    platform::ObjectTemplate numeroAnimacaoModelo;
    /// Where the clock is made, from the item's centre, in world units at the item's scale 1
    /// (a larger item puts it farther out, so it stays at the same spot of the drawing).
    platform::Vec2 posicaoRelogio{0, -0.5f};

    // State.
    Tipo tipo = Tipo::PLASTICO;
    std::shared_ptr<ComboList> comboList = std::make_shared<ComboList>();
    platform::Vec2 offset;
    platform::Ref<platform::SceneObject> cestoDeColeta;
    bool isDraggingNoLancamento = false;
    bool lixoTravado = false;
    float lifeTime = 0;
    platform::Ref<platform::SceneObject> bolhaProtetora;
    bool protecaoUsada = false;
    platform::Ref<Relogio> relogio;

    Lixo() = default;
    /// A copy keeps the templates, kind and collecting time and starts unlocked, in no combo.
    Lixo(const Lixo& other);

    static std::string GetStringNomeProprio(Tipo tipo);
    static void SetGameManager(GameManager* obj);
    static void DestroyLixos();
    /// Back to the state of a fresh process (tests run many matches in one process).
    static void ReiniciaEstadoCompartilhado();

    Tipo GetTipo() const { return tipo; }
    void SetTipo(Tipo novoTipo, int spriteIndex);
    void SetTipo(Tipo novoTipo, const platform::Sprite& sprite);
    platform::SpriteDisplay& SetTipoGetRenderer(Tipo novoTipo);

    void SetLifeTime(float value) { lifeTime = value; }
    void UpdateLifeTime(float newLifeTime);
    void AddNoCombo();
    void SetComboLifeTime();
    void ShowLifeTime();
    void FinalizaCombo();
    void TravaLixo();
    void CortaBolhaProtetora();
    void ExplodeOrganico();
    void FinalizaLifeTime();
    void CheckProntoParaColeta();

    platform::SceneObject* InstantiateExplosaoLixo(const platform::ObjectTemplate& modelo);
    platform::SceneObject* InstantiateAnimator(const platform::ObjectTemplate& modelo,
                                               const std::string& gatilho, float timeDestroy);
    /// Glides the item to `destino` over `segundos` (at once for 0); a press on it stops the
    /// glide where it is.
    void DeslizaPara(platform::Vec2 destino, float segundos);
    /// The double power's copy: same kind, sprite and collecting time, 2 units nearer x = 0.
    Lixo& Clone();

    // Engine hooks.
    void Start() override;   // joins inSceneList
    void Update() override;  // collecting clock
    void OnPointerDown() override;
    void OnPointerEnter() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnTriggerEnter(platform::BoxShape& other) override;
    void OnTriggerStay(platform::BoxShape& other) override;
    void OnTriggerExit(platform::BoxShape& other) override;
    void OnDestroy() override;
    void OnCloned(const platform::CloneMap& map) override;

    LNL_CLONEABLE(Lixo)

  private:
    platform::Routine Deslize(platform::Vec2 de, platform::Vec2 para, float segundos, int id);
    void Varredura();
    /// The live driver, or nullptr (no match running, or its scene is gone).
    GameManager* Driver() const;
    LixoResources* Recursos() const;

    int64_t quadroDaVarredura_ = -1;  // the frame of this item's last sweep
    int deslize_ = 0;                 // the glide in progress; a press or a new glide moves it on
};
