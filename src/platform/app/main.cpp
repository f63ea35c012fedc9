// Lixo no Lugar: options, then the app loop.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "bot/IniciaBot.h"
#include "bot/JogadorRobo.h"
#include "bot/LeitorDeTela.h"
#include "bot/VisaoJson.h"
#include "platform/app/App.h"
#include "platform/app/Options.h"
#include "platform/app/QuitSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "scenes/Cenas.h"

#ifndef LNL_VERSION
#define LNL_VERSION "dev"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = platform::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lixo-no-lugar: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(platform::UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("lixo-no-lugar %s\n", LNL_VERSION);
        return 0;
    }
    platform::GameHooks hooks;
    hooks.registerScenes = RegistraCenas;
    hooks.openingScene = CenaInicial();
    hooks.errorScene = CenaDeErro();
    hooks.botScenes = CenasDoRobo();
    hooks.choosePlace = EscolheLugar;
    hooks.startBot = [](platform::Engine& engine, platform::InputSystem& input,
                        const std::string& skill) -> std::function<bool()> {
        platform::Ref<JogadorRobo> robo(&IniciaBot(engine, input, skill));
        return [robo] { return !robo || robo->PartidaTerminada(); };
    };
    // The page's test reads the screen as the built-in player does.
    hooks.describeScreen = [leitor = std::make_shared<LeitorDeTela>()] {
        return VisaoEmJson(leitor->Le(platform::Engine::Current()));
    };
    try {
        const int code = platform::RunApp(parsed.options, hooks);
        // The progress is flushed: now die of the signal that asked to quit, if one did.
        platform::DieOfQuitSignal();
        return code;
    } catch (const platform::UsageError& e) {
        std::fprintf(stderr, "lixo-no-lugar: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lixo-no-lugar: %s\n", e.what());
        return 1;
    }
}
