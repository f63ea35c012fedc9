#include "licoes/ChipDoCesto.h"

#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "stage/PersonagemLixeira.h"

void ChipDoCesto::Mostra(LixoTipo tipo) const {
    const platform::Color cor = PersonagemLixeira::colors().at(tipo);
    if (fundo) fundo->color = cor;
    if (picto) picto->sprite = platform::Sprite(PersonagemLixeira::PictogramaDe(tipo));
    if (palavra) {
        palavra->SetText(PersonagemLixeira::PalavraDe(tipo));
        // The yellow of METAL is too light for white letters.
        palavra->color = tipo == LixoTipo::METAL ? platform::Color::Rgb(62, 39, 35, 255)
                                                 : platform::Color::White();
    }
}
