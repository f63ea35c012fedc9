#include "scenes/jogo/JogoPersonagens.h"

#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Json.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AssetPath.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"
#include "scenes/ValoresCena.h"
#include "scenes/jogo/JogoPersonagensAnimacoes.h"
#include "stage/PersonagemLixeira.h"
#include "stage/Personagens.h"
#include "toolkit/Util.h"

using platform::SceneObject;
using platform::Vec2;
using namespace animacoes_personagem;

namespace {

constexpr const char* kCamada = "Personagens";
/// The art's draw order, back to front.
enum Ordem { CORPO, FUNDO, LIXEIRA, PICTO, SELO, PALAVRA, MAOS, CABECA, CABELO, OLHOS, BOCA };

/// The basket's box in the art's space (the basket art is 140x120), and on the basket the
/// pictogram's centre and size and the word's centre and height.
constexpr float kCestoY = 256.1f, kCestoL = 119.7f, kCestoA = 102.6f;
constexpr float kArteCesto = 140.f, kPictoY = 63.f, kPictoL = 38.f, kPalavraY = 93.f;

struct Medidas {
    float s = 0;  // world units per art unit
    float altura = 0;
    const platform::JsonValue* valores = nullptr;
};

platform::SpriteDisplay& Parte(SceneObject& pai, const std::string& nome,
                               const std::string& arquivo, Vec2 tamanho, Vec2 pivo, int ordem) {
    auto& obj = pai.OwnerScene()->Create(nome, &pai);
    return obj.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& s) {
        s.sprite.file = arquivo;
        s.sprite.worldSize = tamanho;
        s.sprite.pivot = pivo;
        s.sortingLayerName = kCamada;
        s.sortingOrder = ordem;
    });
}

/// A full-size layer of the character art, its pivot at `pivoArteY` (art units from the top).
platform::SpriteDisplay& Camada(SceneObject& pai, const std::string& nome, const std::string& base,
                                const Medidas& m, float pivoArteY, int ordem) {
    return Parte(pai, nome, "svg/" + base + nome + ".svg", {kLarguraArte * m.s, kAlturaArte * m.s},
                 {0.5f, 1 - pivoArteY / kAlturaArte}, ordem);
}

SceneObject& Vazio(SceneObject& pai, const std::string& nome, Vec2 posicao) {
    auto& obj = pai.OwnerScene()->Create(nome, &pai);
    obj.localPosition = {posicao.x, posicao.y, 0};
    return obj;
}

/// The basket the figure holds, centred on the figure's basket point: back, front, pictogram
/// and word. Returns the basket piece's parts through `lixeira`.
void Cesto(SceneObject& figura, const Medidas& m, PersonagemLixeira& lixeira) {
    const float k = kCestoL / kArteCesto * m.s;  // world units per basket art unit
    const Vec2 centro{0, (kAlturaArte - (kCestoY + kCestoA / 2)) * m.s};
    auto& cesto = Vazio(figura, "cesto", centro);
    const Vec2 tamanho{kCestoL * m.s, kCestoA * m.s};
    lixeira.fundo =
        &Parte(cesto, "lixeira_fundo", "svg/lixeira_fundo.svg", tamanho, {0.5f, 0.5f}, FUNDO);
    lixeira.lixeira = &Parte(cesto, "lixeira", "svg/lixeira.svg", tamanho, {0.5f, 0.5f}, LIXEIRA);
    const float meio = 60.f;  // the basket art's vertical centre
    auto& picto = Parte(cesto, "picto", "svg/picto_plastico.svg", {kPictoL * k, kPictoL * k},
                        {0.5f, 0.5f}, PICTO);
    picto.Obj().localPosition = {0, (meio - kPictoY) * k, 0};
    lixeira.picto = &picto;
    const auto& p = (*m.valores)["palavra"];
    // The word sits on a badge of the basket's own colour, darker, wider than the basket's
    // band: large enough to read on the smallest phone.
    const auto& s = p["selo"];
    auto& selo = Vazio(cesto, "selo", {0, (meio - kPalavraY) * k});
    lixeira.selo = &selo.Add<platform::ShapeDisplay>([&](platform::ShapeDisplay& d) {
        d.shape = platform::ShapeKind::RoundedRectangle;
        d.size = {s["largura"].AsFloat() * k, s["espessura"].AsFloat() * k};
        d.cornerRadius = s["espessura"].AsFloat() * k / 2;
        d.sortingLayerName = kCamada;
        d.sortingOrder = SELO;
    });
    auto& palavra = Vazio(cesto, "palavra", {0, (meio - kPalavraY) * k})
                        .Add<platform::WorldText>([&](platform::WorldText& t) {
                            t.fontSize = p["tamanho"].AsFloat() * k;
                            t.color = Util::HexToColor(p["cor"].AsString());
                            t.bold = true;
                            t.sortingLayerName = kCamada;
                            t.sortingOrder = PALAVRA;
                        });
    lixeira.palavra = &palavra;
}

SceneObject& Cabeca(SceneObject& figura, const std::string& base, const Medidas& m, int indice,
                    platform::Animator*& boca) {
    const auto& v = *m.valores;
    auto& cabeca = Vazio(figura, "cabeca", {0, (kAlturaArte - kPivoCabecaY) * m.s});
    Camada(cabeca, "cabeca", base, m, kPivoCabecaY, CABECA).Obj().SetName("rosto");
    Camada(cabeca, "cabelo", base, m, kPivoCabecaY, CABELO);
    auto& olhos = Vazio(cabeca, "olhos", {0, 0});
    Camada(olhos, "olhos", base, m, kPivoCabecaY, OLHOS).Obj().SetName("abertos");
    auto& fechados = Camada(olhos, "olhos_fechados", base, m, kPivoCabecaY, OLHOS).Obj();
    fechados.SetName("fechados");
    fechados.SetActive(false);
    const auto& intervalos = v["piscar"]["intervalos"];
    olhos.Add<platform::Animator>().SetController(
        Olhos(v, intervalos[size_t(indice) % intervalos.Size()].AsFloat()));

    auto& objBoca = Vazio(cabeca, "boca", {0, (kPivoCabecaY - kCentroBocaY) * m.s});
    for (const char* forma : {"neutra", "feliz", "espanto"}) {
        auto& f = Camada(objBoca, std::string("boca_") + forma, base, m, kCentroBocaY, BOCA).Obj();
        f.SetName(forma);
        f.SetActive(std::string(forma) == "neutra");
    }
    boca = &objBoca.Add<platform::Animator>();
    boca->SetController(Boca(v));
    return cabeca;
}

/// One character for one side, inactive until Seleciona picks it.
platform::Animator& Personagem(platform::Scene& scene, SceneObject& palco, PersonagensNome nome,
                               PersonagensLado lado, const Medidas& m, Vec2 em, Vec2 fora) {
    const std::string nomeMinusculo = ToLowerAscii(ToString(nome));
    const std::string base = "personagem_" + nomeMinusculo + "_";
    auto& obj =
        scene.Create(std::string(lado == PersonagensLado::DIREITO ? "Direito" : "Esquerdo") + "_" +
                         nomeMinusculo,
                     &palco);
    obj.localPosition = {fora.x, fora.y, 0};
    auto& figura = Vazio(obj, "figura", BaseFigura(m.altura));
    Camada(figura, "corpo", base, m, kAlturaArte, CORPO);
    auto& lixeira = obj.Add<PersonagemLixeira>();
    Cesto(figura, m, lixeira);
    Camada(figura, "maos", base, m, kAlturaArte, MAOS);
    platform::Animator* boca = nullptr;
    const int indice = int(nome) * 2 + int(lado);
    Cabeca(figura, base, m, indice, boca);
    lixeira.boca = boca;
    auto& corpo = obj.Add<platform::Animator>();
    corpo.SetController(Corpo(*m.valores, em, fora));
    obj.SetActive(false);
    return corpo;
}

/// Where the basket area of a side is: the scene's "CestoDireito" / "CestoEsquerdo" when the
/// match built them, else the lower corner of the collecting view.
Vec2 OndeFica(platform::Scene& scene, const char* cesto, float lado, Vec2 centro, Vec2 tamanho,
              const platform::JsonValue& padrao) {
    for (const auto& o : scene.Objects())
        if (o->Name() == cesto) return o->Position().XY();
    return {centro.x + lado * (tamanho.x / 2 - padrao["margemLateral"].AsFloat()),
            centro.y - tamanho.y / 2 + padrao["alturaSobreOChao"].AsFloat()};
}

}  // namespace

Personagens& BuildPersonagens(platform::Scene& scene, Vec2 centroColeta, Vec2 tamanho) {
    const auto valores = LeValoresCena("personagens.json");
    Medidas m;
    m.altura = valores["altura"].AsFloat();
    m.s = Escala(m.altura);
    m.valores = &valores;
    const float foraDaTela = valores["foraDaTela"].AsFloat();

    auto& palco = scene.Create("Personagens");
    using N = PersonagensNome;
    constexpr std::array<N, 6> nomes{N::RUIVALDO, N::RUTERO, N::BIBO,
                                     N::NORVINA,  N::BELOTA, N::TAVICO};
    std::array<std::array<platform::Animator*, 6>, 2> lados{};
    for (PersonagensLado lado : {PersonagensLado::DIREITO, PersonagensLado::ESQUERDO}) {
        const float sinal = lado == PersonagensLado::DIREITO ? 1.f : -1.f;
        const Vec2 em = OndeFica(scene, sinal > 0 ? "CestoDireito" : "CestoEsquerdo", sinal,
                                 centroColeta, tamanho, valores["cestoPadrao"]);
        const Vec2 fora{centroColeta.x + sinal * (tamanho.x / 2 + foraDaTela), em.y};
        for (size_t i = 0; i < nomes.size(); ++i)
            lados[size_t(lado)][i] = &Personagem(scene, palco, nomes[i], lado, m, em, fora);
    }

    auto& som = palco.Add<platform::SoundPlayer>();
    som.SetVolume(valores["volume"].AsFloat());
    auto& biblioteca = platform::SoundLibrary::Shared();
    return palco.Add<Personagens>([&](Personagens& p) {
        const auto& d = lados[0];
        const auto& e = lados[1];
        p.direitoRuivaldo = d[0], p.direitoRutero = d[1], p.direitoBibo = d[2];
        p.direitoNorvina = d[3], p.direitoBelota = d[4], p.direitoTavico = d[5];
        p.esquerdoRuivaldo = e[0], p.esquerdoRutero = e[1], p.esquerdoBibo = e[2];
        p.esquerdoNorvina = e[3], p.esquerdoBelota = e[4], p.esquerdoTavico = e[5];
        p.audioAcerto = biblioteca.Get(platform::sounds::kDeliveryRight);
        p.audioErro = biblioteca.Get(platform::sounds::kDeliveryWrong);
    });
}
