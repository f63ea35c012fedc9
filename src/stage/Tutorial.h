#pragma once
/// The two-screen tutorial that opens every match and is its only way in. Screen 0 shows, for
/// this match, samples and the name of each basket's kind; screen 1 the forbidden organic trash;
/// reaching index 2 hands over to the match driver (GameManager::FimTutorial) and deactivates the
/// tutorial's object. Entering screen 0 calls GameManager::ApresentacaoTutorial. Each screen
/// refuses taps for `tempoExibicaoTela` seconds after it is shown; refused taps are dropped,
/// never counted. `dicaContinuar` (optional) is shown only while taps are accepted.
/// SetConteudoTutorial throws, naming the missing piece, without a selected match or the driver's
/// LixoResources (std::runtime_error) or with fewer sprites of a kind than samples
/// (std::out_of_range). At start such a failure is logged and the screens still run, so a
/// mistake in the art never keeps a child from reaching the match.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

class LixoResources;

namespace platform {
class SpriteDisplay;
class WorldText;
}  // namespace platform

class Tutorial : public platform::Component {
  public:
    static constexpr int32_t INDEX_TELA_LIXO = 0;
    static constexpr int32_t INDEX_TELA_ORGANICO = 1;
    static constexpr int32_t INDEX_TELA_FIM = 2;

    int32_t indexTela = 0;
    bool isBloqueada = true;
    float tempoExibicaoTela = 3.f;

    // Scene editor.
    platform::Ref<platform::SceneObject> telaLixo;
    platform::Ref<platform::SceneObject> telaOrganico;
    std::vector<platform::Ref<platform::SpriteDisplay>> lixosDir;
    std::vector<platform::Ref<platform::SpriteDisplay>> lixosEsq;
    platform::Ref<platform::SpriteDisplay> organico;
    platform::Ref<platform::WorldText> txtDir;
    platform::Ref<platform::WorldText> txtEsq;
    platform::Ref<platform::SceneObject> gameManager;
    /// The "toque para continuar" hint; hidden while the screen is locked.
    platform::Ref<platform::SceneObject> dicaContinuar;

    // Pictures for children who cannot read yet: each side's basket colour and pictogram, and
    // the samples the animated hand carries (index i shows sprite i mod count of the kind).
    std::array<platform::Color, 4> coresPorTipo{};         // by kind value, PLASTICO..VIDRO
    std::array<platform::Sprite, 4> pictogramasPorTipo{};  // by kind value, PLASTICO..VIDRO
    std::vector<platform::Ref<platform::SpriteDisplay>> corDir, corEsq;
    std::vector<platform::Ref<platform::SpriteDisplay>> pictoDir, pictoEsq;
    std::vector<platform::Ref<platform::SpriteDisplay>> extrasDir, extrasEsq;
    std::vector<platform::Ref<platform::SpriteDisplay>> extrasOrganico;

    Tutorial() {
        lixosDir.reserve(5);
        lixosEsq.reserve(5);
    }

    void Start() override;
    void OnPointerDown() override;

    void SetConteudoTutorial();
    void MostraTela();
    platform::Routine LiberaCliqueTela();

  private:
    void MostraDica(bool visivel);
    void PreencheLado(LixoTipo tipo, const LixoResources& recursos, bool direito);
};
