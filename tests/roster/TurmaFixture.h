#pragma once
// A scene with a roster configuration of our own making, on an in-memory store that counts its
// flushes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "roster/ConfigTurma.h"

class StoreQueConta : public platform::MemoryStore {
  public:
    int flushes = 0;
    bool Flush() override {
        ++flushes;
        return true;
    }
};

struct TurmaFixture : ::testing::Test {
    std::shared_ptr<StoreQueConta> store = std::make_shared<StoreQueConta>();
    platform::Engine engine;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store);
        ConfigBrivanos::configDev.Clear();
        engine.RegisterScene("Cena", [](platform::Scene&) {});
        engine.LoadSceneNow("Cena");
    }
    void TearDown() override {
        ConfigBrivanos::configDev.Clear();
        platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
    }

    /// The seven in enumeration order, all free, unless a test says otherwise.
    static std::vector<FichaPersonagem> Fichas() {
        std::vector<FichaPersonagem> f;
        for (const auto& m : Members<EnumPersonagem>())
            f.push_back({m.valor, 0, "Ama [reciclar].", "#00aa00", {}});
        return f;
    }

    ConfigTurma& Cria(std::vector<FichaPersonagem> fichas = Fichas(),
                      std::vector<Figura> avatares = {}) {
        auto& obj = engine.Create("Config");
        return obj.Add<ConfigTurma>([&](ConfigTurma& c) {
            c.fichas = std::move(fichas);
            c.avatares = std::move(avatares);
        });
    }
};
