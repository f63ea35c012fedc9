#pragma once
// A match on a 1280x800 screen with the camera at the world origin (16 x 10 world units, 80
// pixels per unit): the real walls, basket areas, driver and item template of the match scene,
// a small trash catalogue, no characters, trail or bars. Values are the test's own (below);
// each test changes what it needs before the scene is built.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/Database.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "match/LixoResources.h"
#include "menu/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/jogo/JogoPartida.h"

namespace partida_test {

using platform::Vec2;

inline constexpr const char* VALORES = R"({
  "partida": {"tempoDeJogo": 60, "tempoRecriacaoMax": 0, "maxIntervaloEntreItens": 0,
              "lancamento": 1, "itemEmCombo": 2, "acerto": 5, "pontosParaUmaMoeda": 10,
              "tempoPenalidadeErro": 3, "comboBonusPorCento": 10},
  "niveis": {"pontuacaoParaPassar": [1000, 2000, 3000, 4000, 5000, 6000],
             "lixosPorDisparo": [2, 2, 2, 2, 2, 2, 2],
             "probabilidadeOrganico": [0, 0, 0, 0, 0, 0, 0],
             "tempoParaColeta": [7, 7, 7, 7, 7, 7, 7]},
  "paredes": {"lateral": [2, 40], "fundo": [60, 2]},
  "cestos": {"margemLateral": 2.1, "alturaSobreOChao": 1.5, "tamanho": [2.8, 2.6]},
  "lixo": {"bolha": 3.3, "relogio": [0, -0.5], "combo": {"tamanhoTexto": 0.9, "subida": 1.4}},
  "coleta": {"margem": 0.15, "deslize": 0.6},
  "placar": {"largura": 250, "altura": 92, "margem": 18, "tamanhoTexto": 58}
})";

inline std::vector<platform::Sprite> Sprites(const char* a, const char* b) {
    std::vector<platform::Sprite> lista;
    for (const char* f : {a, b}) {
        platform::Sprite s(f);
        s.worldSize = {2.6f, 2.6f};
        lista.push_back(s);
    }
    return lista;
}

struct Partida : ::testing::Test {
    std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
    platform::Engine engine;
    std::unique_ptr<platform::PhysicsSystem> physics = platform::InstallPhysics(engine);
    std::unique_ptr<platform::InputSystem> input = platform::InstallInput(engine);
    platform::Log::Capture log;

    std::set<ItemTipo> poderes;
    int lugar = 4;  // LAGO: left PLASTICO, right VIDRO; -1 keeps the record as it is
    std::function<void(GameManager&)> ajusta;
    GameManager* gm = nullptr;
    PecasPartida pecas;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        platform::Random::Seed(7);
        Lixo::ReiniciaEstadoCompartilhado();
        Database::SetConsultaLoja(
            {.poderAtivo = [this](ItemTipo p) { return poderes.count(p) > 0; },
             .rabiscoAtual = {}});
        engine.SetScreenSize({1280, 800});
    }
    void TearDown() override {
        Database::SetConsultaLoja({});
        Lixo::ReiniciaEstadoCompartilhado();
    }

    /// Builds the match scene (as a load does: Awake once it is all built) and runs its first
    /// frame, so the driver has measured the screen. The match is not started.
    void Monta() {
        if (lugar >= 0) GameSetup::SelecionaLugar(lugar);
        engine.RegisterScene("Partida", [this](platform::Scene& scene) {
            const auto valores = platform::JsonValue::Parse(VALORES, "valores de teste");
            auto& cam = scene.Create("Camera");
            cam.SetTag("MainCamera");
            cam.Add<platform::Camera>();
            pecas = BuildPecasPartida(scene, valores, {0, 0}, {16, 10});
            gm = &BuildGameManager(scene, valores, pecas);
            gm->Obj().Add<LixoResources>([](LixoResources& r) {
                r.plasticos = Sprites("svg/lixo_garrafa_pet.svg", "svg/lixo_pote_iogurte.svg");
                r.papeis = Sprites("svg/lixo_saco_papel.svg", "emoji/newspaper.svg");
                r.metais = Sprites("svg/lixo_lata_refri.svg", "svg/lixo_tampinha.svg");
                r.vidros = Sprites("svg/lixo_garrafa_vidro.svg", "svg/lixo_pote_geleia.svg");
                r.organicos = Sprites("svg/lixo_casca_banana.svg", "svg/lixo_miolo_maca.svg");
            });
            if (ajusta) ajusta(*gm);
        });
        engine.LoadSceneNow("Partida");
        Passo();
    }
    /// Builds and starts the match as the tutorial's end would have, one second later.
    void MontaEComeca() {
        Monta();
        gm->StartGame();
    }

    void Passo(int quadros = 1) {
        for (int i = 0; i < quadros; ++i) engine.Frame(0.02);
    }
    void Segundos(float s) { Passo(static_cast<int>(s / 0.02f + 0.5f)); }

    /// Window pixels (top-left origin, y down) of a world point, through the camera now.
    static Vec2 Janela(Vec2 mundo) {
        const Vec2 c = platform::Camera::Main()->Centre();
        return {(mundo.x - c.x + 8) * 80, (5 - (mundo.y - c.y)) * 80};
    }
    /// Moves the camera to a view centred on `centro`, as its glides do.
    void Vista(Vec2 centro) {
        platform::Camera::Main()->Obj().localPosition = {centro.x, centro.y, 0};
        Passo();
    }
    void Aperta(Vec2 mundo) {
        input->MouseButton(0, true, Janela(mundo));
        Passo();
    }
    void Move(Vec2 mundo) {
        input->MouseMoved(Janela(mundo));
        Passo();
    }
    void Solta(Vec2 mundo) {
        input->MouseButton(0, false, Janela(mundo));
        Passo();
    }

    std::vector<Lixo*> Itens() const {
        std::vector<Lixo*> itens;
        for (auto* filho : gm->Obj().Children())
            if (auto* l = filho->Get<Lixo>(); l && !filho->IsDestroyed()) itens.push_back(l);
        return itens;
    }
    static Vec2 Onde(const Lixo* l) { return l->Obj().Position().XY(); }

    /// Runs until the wave has `n` items on screen (or gives up after 3 s).
    bool EsperaItens(size_t n) {
        for (int i = 0; i < 150 && Itens().size() < n; ++i) Passo();
        return Itens().size() >= n;
    }
    /// Holds the items where they are, so a test can aim at them (they stay dynamic).
    void Congela(const std::vector<Lixo*>& itens) {
        for (auto* l : itens) {
            auto& body = l->Obj().GetOrThrow<platform::Body>();
            body.SetGravityScale(0);
            body.SetVelocity({0, 0});
            body.SetAngularVelocity(0);
        }
    }
    /// Puts an item at a world point, holding it there.
    void Coloca(Lixo* l, Vec2 mundo) {
        Congela({l});
        l->Obj().SetPosition({mundo.x, mundo.y, 0});
        Passo();
    }
    int Linhas(const std::string& trecho) const {
        int n = 0;
        for (auto& linha : log.Lines())
            if (linha.find(trecho) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace partida_test
