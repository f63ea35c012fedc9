#include "scenes/historia/Historia.h"

#include <algorithm>
#include <string>
#include <vector>

#include "menu/AcaoBotao.h"
#include "menu/CliqueDirecaoCamera.h"
#include "menu/MoveCameraCinematica.h"
#include "menu/SceneTransaction.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/UiImage.h"
#include "scenes/comum/Interface.h"
#include "scenes/comum/Telas.h"
#include "scenes/historia/HistoriaPaginas.h"
#include "scenes/historia/HistoriaQuadros.h"
#include "screen/MontaTela.h"

using namespace interface;
using platform::Scene;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

/// The strip of pictures on a board that hides the place behind; returns each picture's centre.
std::vector<Vec3> Tira(Scene& cena, const platform::JsonValue& v, float escala) {
    const auto& quadros = v["quadros"];
    const float passo = v["espacamento"].AsFloat();
    auto& tira = cena.Create("Gibi");
    tira.localScale = {escala, escala, 1};
    const float comprimento = passo * static_cast<float>(quadros.Size());
    auto& mesa = cena.Create("Mesa", &tira);
    mesa.localPosition = {comprimento / 2 - passo / 2, 0, 0};
    auto& m = mesa.Add<platform::ShapeDisplay>();
    m.size = {comprimento + 60, 40};
    m.color = Cor("#ffe9a8");
    m.sortingLayerName = "Default";

    std::vector<Vec3> centros;
    for (size_t i = 0; i < quadros.Size(); ++i) {
        const auto& q = quadros[i];
        // A gentle zigzag, so the strip reads as pages laid on a table.
        const Vec2 centro{passo * static_cast<float>(i), i % 2 ? -0.12f : 0.12f};
        historia::BuildQuadro(cena, tira, "Quadro" + std::to_string(i + 1),
                              {q["arte"].AsString(), q["legenda"].AsString()}, centro);
        centros.push_back({centro.x * escala, centro.y * escala, -10});
    }
    return centros;
}

void Botoes(Scene& cena, SceneObject& canvas, platform::Animator& cortina,
            MoveCameraCinematica& camera, int paginas, const platform::JsonValue& v) {
    const auto& cores = telas::Valores()["cores"];
    for (int sentido : {-1, 1}) {
        DesenhoBotao d{sentido < 0 ? "Anterior" : "Proxima",
                       sentido < 0 ? "svg/ui_icone_seta_esq.svg" : "svg/ui_icone_seta_dir.svg",
                       "",
                       {sentido * -90.f, 0},
                       {sentido < 0 ? 0.f : 1.f, 0.5f}};
        d.lado = 130;
        d.cor = Cor(cores["laranja"].AsString().c_str());
        NovoBotao<CliqueDirecaoCamera>(cena, canvas, d).direcao = sentido;
    }

    telas::BuildBotaoVoltar(cena, canvas, telas::ABERTURA);

    DesenhoBotao pular{
        "Pular", "svg/ui_icone_jogar.svg", v["pular"].AsString(), {-140, -75}, {1, 1}};
    pular.lado = 96;
    pular.largura = 230;
    pular.cor = Cor(cores["verde"].AsString().c_str());
    auto& saida = NovoBotao<SceneTransaction>(cena, canvas, pular);
    saida.goToScene = telas::MENU;
    saida.animator = &cortina;
    saida.triggerName = "gatilho_carregando";
    camera.sceneTransaction = &saida;

    telas::BuildBotaoSom(canvas, {0, 1}, 130);
    BuildPaginas(cena, canvas, camera, paginas);
}

void ConstroiHistoria(Scene& cena) {
    BuildTela(cena);
    const auto& v = telas::Valores()["historia"];
    telas::Camadas();
    auto& camera = telas::BuildCamera(cena);
    telas::BuildPersistente(cena);
    telas::BuildSoundManager(cena);
    // A picture and a little of the table around it fill the view on every screen shape.
    const float larguraVista = 2 * camera.orthographicSize * camera.Aspect();
    const float escala = std::min(1.f, (larguraVista - 0.6f) / historia::kQuadro.x);
    auto& gibi = camera.Obj().Add<MoveCameraCinematica>([&](MoveCameraCinematica& m) {
        m.mapaDoGibi = Tira(cena, v, escala);
        m.indice = 0;
    });
    auto& canvas = telas::BuildCanvas(cena);
    auto& cortina = telas::BuildCortina(cena);
    Botoes(cena, canvas, cortina, gibi, static_cast<int>(v["quadros"].Size()), v);
}

}  // namespace

void RegisterHistoria(platform::Engine& engine) {
    engine.RegisterScene(telas::HISTORIA, ConstroiHistoria);
}
