#include "stage/PersonagemLixeira.h"

#include <stdexcept>

#include "platform/anim/Animator.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"

const std::map<LixoTipo, platform::Color>& PersonagemLixeira::colors() {
    using platform::Color;
    static const std::map<LixoTipo, Color> tabela{
        {LixoTipo::PLASTICO, Color::Rgb(210, 6, 6, 255)},
        {LixoTipo::PAPEL, Color::Rgb(0, 114, 255, 255)},
        {LixoTipo::METAL, Color::Rgb(255, 222, 0, 255)},
        {LixoTipo::VIDRO, Color::Rgb(44, 192, 9, 255)},
    };
    return tabela;
}

namespace {

struct Rotulo {
    const char* pictograma;
    const char* palavra;
};

const std::map<LixoTipo, Rotulo>& Rotulos() {
    static const std::map<LixoTipo, Rotulo> tabela{
        {LixoTipo::PLASTICO, {"svg/picto_plastico.svg", "PLÁSTICO"}},
        {LixoTipo::PAPEL, {"svg/picto_papel.svg", "PAPEL"}},
        {LixoTipo::METAL, {"svg/picto_metal.svg", "METAL"}},
        {LixoTipo::VIDRO, {"svg/picto_vidro.svg", "VIDRO"}},
    };
    return tabela;
}

const Rotulo& RotuloDe(LixoTipo tipo) {
    auto r = Rotulos().find(tipo);
    if (r == Rotulos().end())
        throw std::out_of_range("PersonagemLixeira: o tipo " + ToString(tipo) +
                                " não tem cesto; use PLASTICO, PAPEL, METAL ou VIDRO");
    return r->second;
}

}  // namespace

std::string PersonagemLixeira::PictogramaDe(LixoTipo tipo) {
    return RotuloDe(tipo).pictograma;
}
std::string PersonagemLixeira::PalavraDe(LixoTipo tipo) {
    return RotuloDe(tipo).palavra;
}

void PersonagemLixeira::SetColor(LixoTipo tipo) {
    auto cor = colors().find(tipo);
    if (cor == colors().end())
        throw std::out_of_range("PersonagemLixeira: o tipo " + ToString(tipo) +
                                " não tem cesto; use PLASTICO, PAPEL, METAL ou VIDRO");
    if (lixeira) lixeira->SetColor(cor->second);
    if (fundo) fundo->SetColor(cor->second);
    if (picto) picto->sprite.file = PictogramaDe(tipo);
    if (palavra) palavra->SetText(PalavraDe(tipo));
    if (selo) selo->SetColor(platform::Color::Lerp(cor->second, platform::Color::Black(), 0.35f));
}

void PersonagemLixeira::Reacao(bool acertou) {
    if (boca) boca->SetTrigger(acertou ? GATILHO_BOCA_FELIZ : GATILHO_BOCA_ESPANTO);
}
