#include "match/GameManager.h"

#include <algorithm>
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
#include "platform/input/Pointer.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsSystem.h"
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

// The upward impulse that takes the item `extra` units higher than `impulso` would, under its
// gravity scale: the same top of the flight from a lower start.
float ImpulsoParaSubirMais(platform::SceneObject& item, float impulso, float escalaGravidade,
                           float extra) {
    const auto* body = item.Get<platform::Body>();
    const float massa = body ? body->Mass() : 1.f;
    const float g = -platform::PhysicsSystem::kDefaultGravity.y * escalaGravidade;
    const float v = impulso / massa;
    return std::sqrt(v * v + 2 * g * extra) * massa;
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
    if (partidaEncerrada) {
        // A show that was pending when the time ran out ends after the hide asked for at the
        // end; hide it again once it has.
        if (rabisco) rabisco->Hide();
        return;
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

void GameManager::Update() {
    // The camera glides between views below the launching one; the box follows it, so a press
    // anywhere on the screen lands on it.
    if (auto* caixa = Obj().Get<platform::BoxShape>())
        if (const auto* camera = platform::Camera::Main())
            caixa->offset = camera->Centre() - Obj().Position().XY();
    // A stroke ends when the finger lifts, wherever it began (on a button of the HUD, say): the
    // next stroke must never join its combo. A press that ended on an item or on the box has
    // already finished the combo by now.
    if (platform::Pointer::ReleasedThisFrame())
        if (Lixo* ultimo = Lixo::lastInCombo.Get()) ultimo->FinalizaCombo();
}

void GameManager::OnPointerUp() {
    if (Lixo* ultimo = Lixo::lastInCombo.Get()) ultimo->FinalizaCombo();
}

void GameManager::SetMecanica(Mecanica newMecanica) {
    if (partidaEncerrada) return;
    const bool muda = newMecanica != mecanica;
    if (newMecanica == Mecanica::COLETA) {
        Lixo::decrementaRelogio = true;
        if (rabisco) rabisco->Hide();
        if (muda) {
            if (personagens) personagens->Entra();
            CameraManager::CameraCentro();
            TrazItensAoAlcance();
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

void GameManager::TrazItensAoAlcance() {
    if (areaDeColeta.w <= 0 || areaDeColeta.h <= 0) return;
    for (auto& ref : Lixo::inSceneList) {
        Lixo* lixo = ref.Get();
        if (!lixo || !lixo->lixoTravado) continue;
        const auto* display = lixo->Obj().Get<platform::SpriteDisplay>();
        if (!display) continue;
        // The item's drawing, as it hangs turned, must fit; its clock sits inside that box.
        const platform::Rect desenho = display->WorldBounds();
        const Vec2 centro = lixo->Obj().Position().XY();
        const Vec2 folga{centro.x - desenho.x, centro.y - desenho.y};
        const Vec2 resto{desenho.x + desenho.w - centro.x, desenho.y + desenho.h - centro.y};
        const auto Limita = [](float v, float lo, float hi) {
            return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi);
        };
        const Vec2 destino{
            Limita(centro.x, areaDeColeta.x + folga.x, areaDeColeta.x + areaDeColeta.w - resto.x),
            Limita(centro.y, areaDeColeta.y + folga.y, areaDeColeta.y + areaDeColeta.h - resto.y)};
        if ((destino - centro).Length() > 0.001f) lixo->DeslizaPara(destino, deslizeParaColeta);
    }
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
    const float linha = -(h * 0.5f + disparoBottomGap);
    auto& obj = platform::Engine::Current().Instantiate(lixoModelo, Vec3{x, linha, 0}, 0);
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
    if (const float abaixo = AbaixoDaLinha(obj, linha, impulso.y); abaixo > 0) {
        obj.SetPosition({x, linha - abaixo, 0});
        impulso.y = ImpulsoParaSubirMais(obj, impulso.y, gravidade, abaixo);
    }
    Lanca(obj, impulso, x, gravidade);
    carga -= 1;

    if (Database::GetPoderLoja(ItemTipo::DOBRO)) Lanca(lixo.Clone().Obj(), impulso, x, gravidade);
}

float GameManager::AbaixoDaLinha(const platform::SceneObject& item, float linha,
                                 float impulso) const {
    // The launch line lies below the launching view, but a large item (a wide screen, the giant
    // power) would still show its top there, and while the camera glides up from a lower view
    // the line lies on screen. The item starts low enough to be out of sight when it is first
    // drawn, after its first step of flight.
    const auto* display = item.Get<platform::SpriteDisplay>();
    const auto* body = item.Get<platform::Body>();
    if (!display) return 0;
    const float metade = display->WorldBounds().h * 0.5f;
    const float passo = impulso / (body ? body->Mass() : 1.f) * platform::Time::FixedDeltaTime();
    const float base = platform::Camera::Main()->ViewRect().y;
    float abaixo = std::max(0.f, linha - (base - metade - passo * 1.3f));
    // Never so low that it starts on the bottom wall, which would take it at once.
    if (paredesLimite)
        if (const auto paredes = paredesLimite->GetAll<platform::BoxShape>(); paredes.size() == 3)
            if (const auto* forma = item.Get<platform::BoxShape>()) {
                const auto muro = paredes[2]->WorldBox();
                const float minimo =
                    muro.centre.y + muro.halfExtents.y + forma->WorldBox().halfExtents.y + 0.05f;
                abaixo = std::min(abaixo, std::max(0.f, linha - minimo));
            }
    return abaixo;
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
