#include "stage/PersonagemLixeira.h"

#include <stdexcept>

#include "platform/anim/Animator.h"
#include "platform/render/SpriteDisplay.h"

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

void PersonagemLixeira::SetColor(LixoTipo tipo) {
    auto cor = colors().find(tipo);
    if (cor == colors().end())
        throw std::out_of_range("PersonagemLixeira: o tipo " + ToString(tipo) +
                                " não tem cesto; use PLASTICO, PAPEL, METAL ou VIDRO");
    if (lixeira) lixeira->SetColor(cor->second);
    if (fundo) fundo->SetColor(cor->second);
}

void PersonagemLixeira::Reacao(bool acertou) {
    if (boca) boca->SetTrigger(acertou ? GATILHO_BOCA_FELIZ : GATILHO_BOCA_ESPANTO);
}
