// Records matches for the floors: for each frame, every sprite, shape, clock, particle, trail
// and text the frame shows, with its place and size in pixels, and every body with its box, in
// the order the game draws them (RetratoPartida.h).
//
//   gravador_partida FILE [FRAMES [WIDTHxHEIGHT]]
//       a few hundred frames of the heaviest match (PartidaPesada.h)
//   gravador_partida --partida-comum FILE
//       the whole match `lixo-no-lugar --headless --bot --seed 1` plays, every 4th frame, and
//       in FILE.sons the sounds it holds (one "A samples rate" line each)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "PartidaPesada.h"
#include "platform/app/Options.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SectorDisplay.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/TrailDrawer.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiLayout.h"
#include "platform/render/UiText.h"
#include "platform/render/WorldText.h"
#include "toolkit/VozesDosPersonagens.h"

namespace {

using platform::Vec2;

int C(float v) {
    return std::clamp(int(v * 255 + 0.5f), 0, 255);
}
void Cor(std::ostream& o, platform::Color c) {
    o << ' ' << C(c.r) << ' ' << C(c.g) << ' ' << C(c.b) << ' ' << C(c.a);
}

struct Tela {
    const platform::Camera& cam;
    float altura, ppu;
    Vec2 Px(Vec2 mundo) const {
        const Vec2 s = cam.WorldToScreen({mundo.x, mundo.y, 0});
        return {s.x, altura - s.y};
    }
    Vec2 Centro(platform::Rect r) const { return Px({r.x + r.w / 2, r.y + r.h / 2}); }
};

void Mundo(std::ostream& o, const Tela& t, platform::Drawable& d) {
    const platform::Rect b = d.WorldBounds();
    if (b.w <= 0 && b.h <= 0) return;
    if (!t.cam.IsVisible(b)) return;
    const Vec2 c = t.Centro(b);
    if (auto* s = dynamic_cast<platform::SpriteDisplay*>(&d)) {
        if (s->sprite.file.empty()) return;
        const Vec2 tam = s->WorldSize() * t.ppu;
        o << "S " << s->sprite.file << ' ' << c.x << ' ' << c.y << ' ' << std::abs(tam.x) << ' '
          << std::abs(tam.y) << ' ' << -s->Obj().RotationZ();
        Cor(o, s->color);
    } else if (auto* f = dynamic_cast<platform::SectorDisplay*>(&d)) {
        o << "F " << c.x << ' ' << c.y << ' ' << b.h * t.ppu / 2;
        Cor(o, f->color);
    } else if (auto* r = dynamic_cast<platform::ShapeDisplay*>(&d)) {
        o << "R " << c.x << ' ' << c.y << ' ' << b.w * t.ppu << ' ' << b.h * t.ppu << " 0";
        Cor(o, r->color);
    } else if (auto* p = dynamic_cast<platform::ParticleEmitter*>(&d)) {
        // Particles are private to the emitter: spread its count over the box it covers.
        const int n = p->ParticleCount();
        const float diametro = (p->startSize.min + p->startSize.max) / 2 * t.ppu;
        for (int i = 0; i < n; ++i) {
            const float u = float((i * 37) % 101) / 100, v = float((i * 61) % 97) / 96;
            const Vec2 q = t.Px({b.x + u * b.w, b.y + v * b.h});
            o << "D " << q.x << ' ' << q.y << ' ' << diametro;
            Cor(o, p->startColorA);
            if (i + 1 < n) o << '\n';
        }
        if (n == 0) return;
    } else if (auto* l = dynamic_cast<platform::TrailDrawer*>(&d)) {
        const int n = l->PointCount();
        if (n < 2) return;
        o << "L " << n << ' ' << l->startWidth * t.ppu;
        Cor(o, l->startColor);
        for (int i = 0; i < n; ++i) {
            const float k = float(i) / float(n - 1);
            const Vec2 q = t.Px({b.x + k * b.w, b.y + k * b.h});
            o << ' ' << q.x << ' ' << q.y;
        }
    } else if (auto* w = dynamic_cast<platform::WorldText*>(&d)) {
        if (w->text.empty()) return;
        o << "T " << w->fontSize * t.ppu * std::abs(w->Obj().LossyScale().y) << ' ' << c.x << ' '
          << c.y;
        Cor(o, w->color);
        o << ' ' << w->text;
    } else {
        return;
    }
    o << '\n';
}

void Interface(std::ostream& o) {
    platform::ForEachUiElement([&](platform::SceneObject& obj, const platform::UiPlacement& p) {
        const platform::Rect r = p.rect;
        const Vec2 a = p.toPixels.Apply({r.x, r.y}), b = p.toPixels.Apply({r.x + r.w, r.y + r.h});
        const Vec2 c = (a + b) * 0.5f;
        const float w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
        if (auto* img = obj.Get<platform::UiImage>(); img && img->Enabled()) {
            if (!img->sprite.file.empty())
                o << "S " << img->sprite.file << ' ' << c.x << ' ' << c.y << ' ' << w << ' ' << h
                  << " 0";
            else
                o << "R " << c.x << ' ' << c.y << ' ' << w << ' ' << h << " 0";
            Cor(o, img->color);
            o << '\n';
        }
        if (auto* txt = obj.Get<platform::UiText>(); txt && txt->Enabled() && !txt->text.empty()) {
            o << "T " << txt->fontSize * p.canvasScale << ' ' << c.x << ' ' << c.y;
            Cor(o, txt->color);
            o << ' ' << txt->text << '\n';
        }
    });
}

void Corpos(std::ostream& o, platform::Engine& engine) {
    for (auto* corpo : engine.FindObjectsOfType<platform::Body>()) {
        const auto* forma = corpo->Obj().Get<platform::BoxShape>();
        const Vec2 pos = corpo->Obj().Position().XY(), v = corpo->Velocity();
        const Vec2 tam = forma ? forma->WorldBox().halfExtents * 2 : Vec2{1, 1};
        o << "B " << pos.x << ' ' << pos.y << ' ' << v.x << ' ' << v.y << ' ' << tam.x << ' '
          << tam.y << ' ' << (corpo->IsKinematic() ? 1 : 0) << '\n';
    }
}

void Grava(std::ostream& o, platform::Engine& engine) {
    const auto* cam = platform::Camera::Main();
    const Tela t{*cam, engine.ScreenSize().y, engine.ScreenSize().y / (2 * cam->orthographicSize)};
    o << "Q";
    Cor(o, cam->backgroundColor);
    o << '\n';
    auto desenhos = engine.FindObjectsOfType<platform::Drawable>();
    std::stable_sort(desenhos.begin(), desenhos.end(),
                     [](auto* a, auto* b) { return a->SortKey() < b->SortKey(); });
    for (auto* d : desenhos)
        if (d->Enabled()) Mundo(o, t, *d);
    Interface(o);
    Corpos(o, engine);
}

void Sons(std::ostream& o) {
    auto& biblioteca = platform::SoundLibrary::Shared();
    auto som = [&](const platform::SoundClip* c) {
        if (c) o << "A " << c->SampleCount() << ' ' << c->SampleRate() << '\n';
    };
    for (const auto& nome : biblioteca.Names()) som(biblioteca.Find(nome).get());
    for (const auto& v : VozesDosPersonagens())
        for (const auto* lista : {&v.incentivo, &v.acerto, &v.erro})
            for (const auto& c : *lista) som(c.get());
}

// The match a user gets from `lixo-no-lugar --headless --bot --seed 1`: the opening scene, the
// default player, frames of the headless run's 1/60 s.
int PartidaComum(const char* arquivo) {
    platform::Log::Capture log;
    bench::PreparaJogo();
    Database::SetConsultaLoja({});
    auto rt = bench::NovoRuntime(false);
    auto& engine = rt->GetEngine();
    platform::Random::SeedAll(1);
    RegistraCenas(engine);
    engine.LoadSceneNow(CenaInicial());
    auto& robo = IniciaBot(engine, rt->Input(), "");
    std::ofstream o(arquivo);
    o << "P 1280 800\n";
    for (int q = 0; q < 100000 && !robo.PartidaTerminada(); ++q) {
        rt->Frame(platform::kHeadlessFrameSeconds);
        log.Clear();
        if (q % 4 == 0) Grava(o, engine);
    }
    std::ofstream sons(std::string(arquivo) + ".sons");
    Sons(sons);
    return o && sons ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--partida-comum") return PartidaComum(argv[2]);
    int largura = 1280, altura = 800;
    if (argc < 2 || (argc > 3 && std::sscanf(argv[3], "%dx%d", &largura, &altura) != 2)) {
        std::fprintf(stderr, "usage: gravador_partida FILE [FRAMES [WIDTHxHEIGHT]]\n");
        return 2;
    }
    const int quadros = argc > 2 ? std::atoi(argv[2]) : 300;
    platform::Log::Capture log;
    bench::PreparaJogo();
    auto rt = bench::NovoRuntime(false, largura, altura);
    auto& engine = rt->GetEngine();
    bench::AbrePartida(*rt);
    bench::LevaAoNivel7(*rt);
    std::ofstream o(argv[1]);
    o << "P " << largura << ' ' << altura << '\n';
    for (int q = 0; q < quadros; ++q) {
        rt->Frame(bench::kQuadro);
        log.Clear();
        Grava(o, engine);
    }
    return o ? 0 : 1;
}
