#include "match/GameManager.h"

#include <cmath>
#include <stdexcept>

#include "foundation/Database.h"
#include "match/CameraManager.h"
#include "match/Lixo.h"
#include "match/LixoResources.h"
#include "match/ProgressBar.h"
#include "match/VozesDaPartida.h"
#include "menu/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiText.h"
#include "stage/Personagens.h"
#include "stage/Rabiscos.h"

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr const char* CAMADA_EM_MOVIMENTO = "OnMoving";

platform::Vec2 CantoDaTela() {
    const auto* camera = platform::Camera::Main();
    if (!camera)
        throw std::logic_error(
            "GameManager needs a camera to measure the screen: add one to the "
            "match scene (tag it \"MainCamera\")");
    // The visible half size: the corner measured from the view's centre, so the launch line and
    // the walls fit the screen whichever of its views the camera is in right now.
    const auto corner = camera->ScreenToWorld(platform::Engine::Current().ScreenSize());
    return corner.XY() - camera->Centre();
}

void Lanca(platform::SceneObject& item, Vec2 impulso, float torque, float gravidade) {
    if (auto* body = item.Get<platform::Body>()) {
        body->SetGravityScale(gravidade);
        body->AddImpulse(impulso);
        // A torque of x for one physics step: items spin gently, left and right of centre
        // opposite ways.
        body->AddAngularImpulse(torque * platform::Time::FixedDeltaTime());
    }
    if (auto* display = item.Get<platform::SpriteDisplay>())
        display->sortingLayerName = CAMADA_EM_MOVIMENTO;
}

}  // namespace

void GameManager::Awake() {
    StartPontuacaoDosNiveis();
    SetTiposDosCestos();
}

void GameManager::Start() {
    MostraPlacar();
    AjustarBoxColliderNaTela();
    if (BarraDeTempo) BarraDeTempo->SetTempoMax(tempoDeJogo);
    Lixo::SetGameManager(this);
    Lixo::travouLixoOrganico = false;
    if (tipoEsquerdo == tipoDireito) throw std::logic_error(ERRO_TIPOS_IGUAIS);
}

void GameManager::SetTiposDosCestos() {
    // With no record at all the match takes a fresh record's starting values.
    const GameSetup* setup = GameSetup::Instance();
    const auto nomeDireito = setup ? setup->PersonagemDireito() : PersonagensNome::RUIVALDO;
    const auto nomeEsquerdo = setup ? setup->PersonagemEsquerdo() : PersonagensNome::RUIVALDO;
    tipoEsquerdo = setup ? setup->TipoEsquerdo() : LixoTipo::PLASTICO;
    tipoDireito = setup ? setup->TipoDireito() : LixoTipo::PLASTICO;
    if (personagens) {
        personagens->Seleciona(PersonagensLado::DIREITO, nomeDireito, tipoDireito);
        personagens->Seleciona(PersonagensLado::ESQUERDO, nomeEsquerdo, tipoEsquerdo);
    }
}

void GameManager::FixedUpdate() {
    const float dt = platform::Time::FixedDeltaTime();
    if (startGame) {
        if (!auxDedoCongelante) {
            tempoDeJogo -= dt;
            if (BarraDeTempo) BarraDeTempo->UpdateTempo(tempoDeJogo);
        }
        if (tempoDeJogo < 0) FinalizaJogo();
    }
    if (!Obj().Children().empty()) return;
    if (tempoRecriacao >= 0) {
        if (rabisco) rabisco->Show(true);
        tempoRecriacao -= dt;
    } else if (startGame) {
        pegouOrganico = false;
        ++ondaAtual;
        VozDaOnda(ondaAtual);
        SetMecanica(Mecanica::LANCAMENTO);
        carga = lixosPorDisparo;
        tempoRecriacao = platform::Random::Range(0.f, tempoRecriacaoMax);
        NovaCarga(carga);
    }
}

void GameManager::OnPointerUp() {
    if (Lixo* ultimo = Lixo::lastInCombo.Get()) ultimo->FinalizaCombo();
}

void GameManager::SetMecanica(Mecanica newMecanica) {
    const bool muda = newMecanica != mecanica;
    if (newMecanica == Mecanica::COLETA) {
        Lixo::decrementaRelogio = true;
        if (rabisco) rabisco->Hide();
        if (muda) {
            if (personagens) personagens->Entra();
            CameraManager::CameraCentro();
        }
    } else {
        Lixo::decrementaRelogio = false;
        if (rabisco) rabisco->Show(false);
        if (muda) {
            if (personagens) personagens->Sai();
            CameraManager::CameraCima();
        }
    }
    mecanica = newMecanica;
}

void GameManager::NovaCarga(int quantidade) {
    if (quantidade <= 0) throw std::logic_error(ERRO_QUANTIDADE);
    Dispara();
    for (int i = 1; i < quantidade; ++i)
        StartRoutine(WaitDispara(platform::Random::Range(0.f, maxIntervaloEntreItens)));
}

platform::Routine GameManager::WaitDispara(float waitTime) {
    // A launch belongs to the wave that asked for it (this first step runs inside NovaCarga).
    // After an explosion the next wave may start before it comes due; launching it then
    // would take a launch from the new wave's count, which could never reach zero again.
    const int32_t onda = ondaAtual;
    co_await platform::Wait(waitTime);
    if (startGame && !pegouOrganico && onda == ondaAtual) Dispara();
}

void GameManager::Dispara() {
    const float w = GetScreenWidth();
    const float h = GetScreenHeight();
    const float x = platform::Random::Range(-w * 0.5f, w * 0.5f);
    const Vec3 ponto{x, -(h * 0.5f + disparoBottomGap), 0};
    auto& obj = platform::Engine::Current().Instantiate(lixoModelo, ponto, 0);
    Lixo& lixo = obj.GetOrThrow<Lixo>();
    LixoSetup(lixo);

    Vec2 impulso;
    float gravidade;
    if (Database::GetPoderLoja(ItemTipo::LUNAR)) {
        impulso = {-0.8f * x,
                   platform::Random::Range(verticalForceLunar / 1.5f, verticalForceLunar)};
        gravidade = gravity * 0.25f;
    } else {
        impulso = {-x, platform::Random::Range(verticalForce / 1.5f, verticalForce)};
        gravidade = gravity;
    }
    Lanca(obj, impulso, x, gravidade);
    carga -= 1;

    if (Database::GetPoderLoja(ItemTipo::DOBRO)) Lanca(lixo.Clone().Obj(), impulso, x, gravidade);
}

void GameManager::LixoSetup(Lixo& lixo) {
    const int a = platform::Random::Range(1, 101);
    auto* recursos = Obj().Get<LixoResources>();
    if (!recursos)
        throw std::logic_error(
            "GameManager needs LixoResources on its own object to dress the "
            "trash: add it in the match scene");
    if (a <= probabilidadeOrganico) {
        lixo.SetTipo(LixoTipo::ORGANICO, recursos->GetSpriteOrganico());
    } else {
        const LixoTipo tipo = (a % 2 == 1) ? tipoDireito : tipoEsquerdo;
        lixo.SetTipo(tipo, platform::Random::Range(0, recursos->CountSprites(tipo)));
        lixo.lifeTime = tempoParaColeta;
    }
    const float escala = Database::GetPoderLoja(ItemTipo::GIGANTE) ? lixoScale * 1.5f : lixoScale;
    auto& obj = lixo.Obj();
    obj.localScale = {escala, escala, 0};
    obj.SetParent(&Obj());
    if (auto* forma = obj.Get<platform::BoxShape>())
        if (auto* display = obj.Get<platform::SpriteDisplay>())
            forma->size = display->sprite.WorldSize() * 0.8f;
}

float GameManager::GetScreenWidth() const {
    return CantoDaTela().x * 2;
}

float GameManager::GetScreenHeight() const {
    return CantoDaTela().y * 2;
}

void GameManager::AjustarBoxColliderNaTela() {
    const float w = GetScreenWidth();
    const float h = GetScreenHeight();
    if (auto* caixa = Obj().Get<platform::BoxShape>()) caixa->size = {w, h};
    disparoBottomGap = (h / 2.4f) / 5;
    lixoScale = w / 25;
    gravity = h / 6;
    verticalForce = 1.9f * h;
    verticalForceLunar = 1.9f * h / 1.84f;

    if (!paredesLimite) return;
    const auto paredes = paredesLimite->GetAll<platform::BoxShape>();
    if (paredes.size() != 3)
        throw std::logic_error(
            "paredesLimite must carry exactly three box shapes (left, right, "
            "bottom wall); it carries " +
            std::to_string(paredes.size()));
    const float m = w / 4.36f * 1.2f;
    paredes[0]->offset = {-(m + w * 0.5f), (paredes[0]->size.y - h) * 0.5f};
    paredes[1]->offset = {m + w * 0.5f, (paredes[1]->size.y - h) * 0.5f};
    paredes[2]->offset = {0, -((h / 2.4f) * 1.2f + h * 0.5f)};
}

void GameManager::ApresentacaoTutorial() {
    CameraManager::StatusFundoPreto(true);
    CameraManager::CameraCentro();
    if (personagens) personagens->Entra();
}

void GameManager::FimTutorial() {
    if (personagens) personagens->Sai();
    CameraManager::CameraBaixo();
    CameraManager::StatusFundoPreto(false);
    StartRoutine(MostraAnimacaoQuinzoStart());
}

platform::Routine GameManager::MostraAnimacaoQuinzoStart() {
    co_await platform::Wait(1);
    CameraManager::CameraCima();
    startGame = true;
}

void GameManager::ExitCenaJogo() {
    CameraManager::CameraCima();
}

void GameManager::MostraPlacar() {
    if (placar) placar->SetText(std::to_string(pontos));
}
