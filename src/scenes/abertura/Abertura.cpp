#include "scenes/abertura/Abertura.h"

#include <filesystem>
#include <memory>
#include <string>

#include "menu/ApplicationQuit.h"
#include "menu/BotaoHome.h"
#include "menu/HistoriaInicial.h"
#include "menu/PortaoAdulto.h"
#include "menu/SceneTransaction.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/render/AssetPath.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/abertura/AberturaPortao.h"
#include "scenes/ajustes/TelaAjustes.h"
#include "scenes/comum/Interface.h"
#include "scenes/comum/Telas.h"
#include "scenes/creditos/Creditos.h"
#include "screen/MontaTela.h"

using namespace interface;
using platform::Scene;
using platform::SceneObject;
using platform::Vec2;

namespace {

/// Something that bobs gently, so the screen is alive while the child looks.
void Balanca(SceneObject& o, float graus, double periodo) {
    auto clip = std::make_shared<platform::AnimationClip>("balanca");
    clip->RotationZ("")
        .Key(0, -graus)
        .Key(periodo / 2, graus, platform::Ease::EaseInOut)
        .Key(periodo, -graus, platform::Ease::EaseInOut);
    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("balanca", clip, true);
    o.Add<platform::Animator>().SetController(controle);
}

void Pulsa(SceneObject& o, float quanto, double periodo) {
    auto clip = std::make_shared<platform::AnimationClip>("pulsa");
    clip->ScaleXY("")
        .Key(0, Vec2{1, 1})
        .Key(periodo / 2, Vec2{1 + quanto, 1 + quanto}, platform::Ease::EaseInOut)
        .Key(periodo, Vec2{1, 1}, platform::Ease::EaseInOut);
    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("pulsa", clip, true);
    o.Add<platform::Animator>().SetController(controle);
}

/// The game's name: the drawn logo when the art has it, else the name in big lettering.
void Titulo(Scene& cena, SceneObject& canvas, const platform::JsonValue& v) {
    const std::string logo = v["logo"].AsString();
    const bool desenhado = std::filesystem::exists(platform::AssetPath(logo));
    auto& titulo = Elemento(cena, "Titulo", canvas, {0, desenhado ? -206.f : -150.f},
                            desenhado ? Vec2{600, 380} : Vec2{980, 250}, {0.5f, 1});
    if (desenhado) {
        Imagem(cena, "Logo", titulo, logo, {0, 0}, {600, 380});
    } else {
        auto& nome = Texto(cena, "Nome", titulo, {0, 30}, {980, 160}, v["titulo"].AsString(), 124,
                           Cor("#ffd23f"));
        nome.outline = {true, Cor("#2e7d32"), 12};
        nome.shadow = {true, Cor("#1b3d1f", 0.45f), {0, -10}};
        auto& faixa = Elemento(cena, "Faixa", titulo, {0, -82}, {560, 64});
        Caixa(faixa, Cor("#ffffff", 0.92f), 32);
        Texto(cena, "Subtitulo", faixa, {0, 0}, {540, 60}, v["subtitulo"].AsString(), 38,
              Cor("#2d4f86"));
    }
    Balanca(titulo, 1.2f, 3.6);
}

/// Quinzo, the guide, waving beside the play button (the layers of his art, stacked).
void Quinzo(Scene& cena, SceneObject& canvas) {
    auto& quinzo = Elemento(cena, "Quinzo", canvas, {-335, 70}, {216, 360}, {0.5f, 0});
    quinzo.Get<platform::UiRect>()->pivot = {0.5f, 0};
    for (const char* parte : {"corpo", "cabeca", "cabelo", "olhos", "boca_feliz"})
        Imagem(cena, parte, quinzo, std::string("svg/personagem_quinzo_") + parte + ".svg", {0, 0},
               {216, 360});
    Balanca(quinzo, 3, 2.4);
}

void Botoes(Scene& cena, SceneObject& canvas, platform::Animator& cortina,
            const platform::JsonValue& v, PortaoAdulto& portao) {
    const auto& cores = telas::Valores()["cores"];
    DesenhoBotao jogar{"BotaoJogar", "svg/ui_icone_jogar.svg", v["jogar"].AsString(), {0, -112}};
    jogar.lado = 230;
    jogar.cor = Cor(cores["verde"].AsString().c_str());
    auto& play = NovoBotao<SceneTransaction>(cena, canvas, jogar);
    // The first time, the story comes before the map; afterwards the map straight away.
    play.goToScene = HistoriaInicial::JaVista() ? telas::MENU : telas::HISTORIA;
    play.animator = &cortina;
    play.triggerName = "gatilho_carregando";
    Pulsa(*play.Obj().Find("Icone"), 0.08f, 1.4);

    DesenhoBotao hist{
        "BotaoHistoria", "svg/ui_icone_historia.svg", v["historia"].AsString(), {110, 140}, {0, 0}};
    hist.cor = Cor(cores["roxo"].AsString().c_str());
    auto& historia = NovoBotao<SceneTransaction>(cena, canvas, hist);
    historia.goToScene = telas::HISTORIA;
    historia.animator = &cortina;
    historia.triggerName = "gatilho_carregando";

    // The grown-ups' corner, small and out of the way: the settings and the credits.
    const char* cantinho[2][4] = {
        {"BotaoAjustes", "svg/ui_icone_ajustes.svg", "ajustes", kCenaAjustes},
        {"BotaoCreditos", "svg/ui_icone_creditos.svg", "creditos", kCenaCreditos}};
    for (int i = 0; i < 2; ++i) {
        DesenhoBotao d{cantinho[i][0],
                       cantinho[i][1],
                       v[cantinho[i][2]].AsString(),
                       {86 + 142 * float(i), -76},
                       {0, 1}};
        d.lado = 104;  // its word at 16 px on the smallest phone
        d.cor = Cor(cores["azul"].AsString().c_str());
        auto& vai = NovoBotao<SceneTransaction>(cena, canvas, d);
        vai.goToScene = cantinho[i][3];
        vai.animator = &cortina;
        vai.triggerName = "gatilho_carregando";
    }

    DesenhoBotao casa{
        "BotaoHome", "svg/ui_icone_casa.svg", v["casa"].AsString(), {-110, 140}, {1, 0}};
    casa.cor = Cor(cores["azul"].AsString().c_str());
    auto& home = NovoBotao<BotaoHome>(cena, canvas, casa);
    home.urlSemHttp = v["site"].AsString();
    home.portao = &portao;
}

void ConstroiAbertura(Scene& cena) {
    BuildTela(cena);
    const auto& v = telas::Valores()["abertura"];
    telas::Camadas();
    telas::BuildCamera(cena);
    telas::BuildPersistente(cena);
    telas::BuildSoundManager(cena);
    auto& canvas = telas::BuildCanvas(cena);
    Titulo(cena, canvas, v);
    Quinzo(cena, canvas);
    PortaoAdulto& portao = BuildPortaoAdulto(cena, canvas, v["portao"]);
    auto& cortina = telas::BuildCortina(cena);
    Botoes(cena, canvas, cortina, v, portao);
    telas::BuildBotaoSom(canvas, {1, 1});
    // The gate is drawn over the buttons: it comes last among the canvas's children.
    portao.Obj().SetSiblingIndex(canvas.Children().size() - 1);
    cena.Create("Sair").Add<ApplicationQuit>().portao = &portao;
}

}  // namespace

void RegisterAbertura(platform::Engine& engine) {
    engine.RegisterScene(telas::ABERTURA, ConstroiAbertura);
}
