#pragma once
// A runtime with every engine service but drawing and sound, the in-memory store, and every
// process-wide flag of the menus back at its start, for the menu components and screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menu/Cenarios.h"
#include "menu/GameSetup.h"
#include "menu/MoveCameraCinematica.h"
#include "menu/Persistency.h"
#include "menu/Ponteiro.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Application.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/SomClique.h"

namespace menu_test {

constexpr double DT = 1.0 / 60;

inline void ReiniciaEstadoDoProcesso() {
    Ponteiro::ponteiroLiberado = false;
    Persistency::isStarted = false;
    AbstractCliqueBounce::isBloqueado = false;
    Cenarios::instance.Clear();
    GameSetup::instance.Clear();
    MoveCameraCinematica::_this.Clear();
}

struct Menus : ::testing::Test {
    std::shared_ptr<platform::MemoryStore> store = std::make_shared<platform::MemoryStore>();
    std::unique_ptr<platform::Runtime> runtime;
    platform::Log::Capture log;
    std::vector<std::string> cenasCarregadas;
    std::vector<std::string> enderecos;  // what was handed to the browser

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        ReiniciaEstadoDoProcesso();
        platform::Random::SeedAll(7);
        platform::Application::SetUrlOpener([this](const std::string& url) {
            enderecos.push_back(url);
            return true;
        });
        Abre();
    }
    void TearDown() override {
        runtime.reset();
        platform::Application::SetUrlOpener({});
        ReiniciaEstadoDoProcesso();
    }
    void Abre(int largura = 1280, int altura = 800) {
        runtime.reset();
        platform::RuntimeOptions o;
        o.display = false;
        o.sound = false;
        o.width = largura;
        o.height = altura;
        runtime = std::make_unique<platform::Runtime>(o);
        for (const char* nome : {"Vazia", "Outra", "Jogo"})
            Engine().RegisterScene(nome, [](platform::Scene&) {});
        Engine().OnSceneLoaded([this](const std::string& n) { cenasCarregadas.push_back(n); });
        Engine().LoadSceneNow("Vazia");
    }
    platform::Engine& Engine() { return runtime->GetEngine(); }
    void Passo(int quadros = 1) {
        for (int i = 0; i < quadros; ++i) runtime->Frame(DT);
    }
    void Segundos(double s) { Passo(static_cast<int>(s / DT + 0.5)); }
    std::string CenaAtual() { return Engine().CurrentScene().Name(); }
    /// A press on a button, then the frames of its bounce and final action.
    void Clica(AbstractCliqueBounce& botao) {
        botao.OnUiPress();
        Segundos(1.5);
    }
};

}  // namespace menu_test
