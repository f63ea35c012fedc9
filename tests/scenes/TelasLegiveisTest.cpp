// Every screen a child meets outside the match is readable at 800x480, the smallest phone the
// game is made for: no text is drawn smaller than 16 pixels once the screen has settled.
#include <gtest/gtest.h>

#include "platform/app/Runtime.h"
#include "platform/core/Random.h"
#include "platform/render/Display.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Cenas.h"

namespace {

TEST(TelasLegiveis, NenhumaTelaDesenhaLetraMenorQue16PixelsEm800x480) {
    for (const char* cena : {"Abertura", "Historia", "Menu", "Progresso", "Turma", "VitrineLoja",
                             "VitrineMissao", "VitrineAvisos", "Erro", "Ajustes", "Creditos"}) {
        platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
        platform::Random::SeedAll(3);
        platform::RuntimeOptions o;
        o.sound = false;
        o.width = 800;
        o.height = 480;
        platform::Runtime rt(o);
        RegistraCenas(rt.GetEngine());
        rt.GetEngine().LoadSceneNow(cena);
        rt.Run(4, 0.02);
        const auto s = rt.Screen()->LastFrameStats();
        EXPECT_TRUE(s.texts == 0 || s.smallestTextPixels >= 15.99f)
            << cena << ": \"" << s.smallestText << "\" at " << s.smallestTextPixels << " px";
    }
}

}  // namespace
