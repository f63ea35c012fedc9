#pragma once
/// The little badge of a basket, as the match's baskets show it: the kind's colour, its white
/// pictogram and its word ("VIDRO"), so that a child who cannot tell the colours apart still
/// reads which basket is meant. The scene builds the three pieces; Mostra dresses them.
#include "foundation/Vocabulario.h"
#include "platform/core/Ref.h"

namespace platform {
class UiImage;
class UiText;
}  // namespace platform

struct ChipDoCesto {
    platform::Ref<platform::UiImage> fundo;
    platform::Ref<platform::UiImage> picto;
    platform::Ref<platform::UiText> palavra;

    /// A kind without a basket (ORGANICO) throws std::out_of_range, as the baskets do.
    void Mostra(LixoTipo tipo) const;
};
