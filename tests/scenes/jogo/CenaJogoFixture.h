#pragma once
// The match scene "Jogo" as the game builds it, headless, in a runtime with every engine
// service but drawing and sound, at place 4 (LAGO: left PLASTICO, right VIDRO) on a 1280x800
// screen, stepped at 0.02 s. Pointer input goes in as window pixels, like the app's --script
// lines, and every event fed is kept as such a line ("T down|move|up X Y").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Database.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "menu/GameSetup.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/AssetPath.h"
#include "platform/render/Camera.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/jogo/Jogo.h"

namespace cena_test {

using platform::Vec2;

constexpr double DT = 0.02;

struct CenaJogo : ::testing::Test {
    std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
    std::unique_ptr<platform::Runtime> runtime;
    platform::Log::Capture log;
    std::vector<std::string> roteiro;
    GameManager* gm = nullptr;
    uint64_t semente = 3;
    int lugar = 4;
    /// A display to capture from (off by default: drawing is the slow part of a frame).
    bool desenha = false;
    int largura = 1280, altura = 800;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        Lixo::ReiniciaEstadoCompartilhado();
        Database::SetConsultaLoja({});
    }
    void TearDown() override {
        runtime.reset();
        Lixo::ReiniciaEstadoCompartilhado();
    }

    /// As `lixo-no-lugar --headless --scene Jogo --place N --seed S --fixed-dt 0.02` starts.
    void Abre() {
        platform::Random::SeedAll(semente);
        platform::RuntimeOptions opcoes;
        opcoes.display = desenha;
        opcoes.sound = false;
        opcoes.width = largura;
        opcoes.height = altura;
        runtime = std::make_unique<platform::Runtime>(opcoes);
        auto& engine = runtime->GetEngine();
        RegisterJogo(engine);
        GameSetup::SelecionaLugar(lugar);
        engine.LoadSceneNow("Jogo");
        auto* obj = engine.Find("GameManager");
        ASSERT_NE(obj, nullptr);
        gm = obj->Get<GameManager>();
        ASSERT_NE(gm, nullptr);
    }

    platform::Engine& Engine() { return runtime->GetEngine(); }
    void Passo(int quadros = 1) {
        for (int i = 0; i < quadros; ++i) runtime->Frame(DT);
    }
    void Segundos(double s) { Passo(static_cast<int>(s / DT + 0.5)); }

    /// Window pixels (top-left origin, y down) of a world point through the camera now.
    Vec2 Janela(Vec2 mundo) const {
        const auto* cam = platform::Camera::Main();
        const Vec2 tela = cam->WorldToScreen({mundo.x, mundo.y, 0});
        return {tela.x, runtime->GetEngine().ScreenSize().y - tela.y};
    }
    void Evento(const char* tipo, Vec2 mundo) {
        const Vec2 p = Janela(mundo);
        const Vec2 px{static_cast<float>(static_cast<int>(p.x + 0.5f)),
                      static_cast<float>(static_cast<int>(p.y + 0.5f))};
        char linha[96];
        std::snprintf(linha, sizeof linha, "%.2f %s %d %d", platform::Time::RealtimeSinceStartup(),
                      tipo, static_cast<int>(px.x), static_cast<int>(px.y));
        roteiro.emplace_back(linha);
        auto& input = runtime->Input();
        if (std::string(tipo) == "move")
            input.MouseMoved(px);
        else
            input.MouseButton(0, std::string(tipo) == "down", px);
        Passo();
    }
    void Aperta(Vec2 m) { Evento("down", m); }
    void Move(Vec2 m) { Evento("move", m); }
    void Solta(Vec2 m) { Evento("up", m); }
    /// A tap at the centre of the view (the tutorial's screens take it anywhere).
    void Toca() {
        const Vec2 c = platform::Camera::Main()->Centre();
        Aperta(c);
        Solta(c);
    }

    /// Leafs through both screens of the tutorial once their locks are over and waits for the
    /// match time to start.
    void PassaTutorial() {
        Segundos(3.1);
        Toca();
        Segundos(3.1);
        Toca();
        for (int i = 0; i < 100 && !gm->startGame; ++i) Passo();
        ASSERT_TRUE(gm->startGame) << "the match starts a second after the tutorial";
    }

    std::vector<Lixo*> Itens() const {
        std::vector<Lixo*> itens;
        for (auto* filho : gm->Obj().Children())
            if (auto* l = filho->Get<Lixo>(); l && !filho->IsDestroyed()) itens.push_back(l);
        return itens;
    }
    static Vec2 Onde(const Lixo* l) { return l->Obj().Position().XY(); }
    int Linhas(const std::string& trecho) const {
        int n = 0;
        for (auto& linha : log.Lines())
            if (linha.find(trecho) != std::string::npos) ++n;
        return n;
    }
    std::string Roteiro() const {
        std::ostringstream out;
        for (auto& l : roteiro) out << l << "\n";
        return out.str();
    }
};

inline float DistanciaAoSegmento(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(
        ((p - a).x * ab.x + (p - a).y * ab.y) / std::max(ab.x * ab.x + ab.y * ab.y, 1e-4f), 0.f,
        1.f);
    return (p - (a + ab * t)).Length();
}

// Two recyclables well up on the screen that one straight stroke can take with nothing else of
// the wave near it, or none.
inline std::optional<std::pair<Lixo*, Lixo*>> ParLivre(const std::vector<Lixo*>& itens) {
    for (auto* a : itens)
        for (auto* b : itens) {
            if (a >= b || a->GetTipo() == LixoTipo::ORGANICO || b->GetTipo() == LixoTipo::ORGANICO)
                continue;
            const Vec2 pa = CenaJogo::Onde(a), pb = CenaJogo::Onde(b);
            if (pa.y < -2.5f || pb.y < -2.5f || pa.y > 3.5f || pb.y > 3.5f) continue;
            Vec2 dir = pb - pa;
            dir = dir / std::max(dir.Length(), 0.01f);
            const bool livre = std::all_of(itens.begin(), itens.end(), [&](Lixo* o) {
                return o == a || o == b ||
                       DistanciaAoSegmento(CenaJogo::Onde(o), pa - dir * 1.6f, pb + dir * 1.6f) >
                           2.2f;
            });
            if (livre) return std::pair{a, b};
        }
    return std::nullopt;
}

}  // namespace cena_test
