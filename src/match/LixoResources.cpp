#include "match/LixoResources.h"

#include <stdexcept>
#include <string>

#include "foundation/TextoEnum.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "toolkit/Util.h"

void LixoResources::Awake() {
    spritesPorTipo = {plasticos, papeis, metais, vidros, organicos};
    audiosPorTipo = {audioPlastico, audioPapel, audioMetal, audioVidro, audioOrganico};

    // One organic picture for the whole match, so a child learns to recognise "the one not to
    // touch" instead of guessing at every new fruit.
    if (organicos.empty()) {
        platform::Log::Warning(
            "LixoResources: a lista 'organicos' está vazia; os itens orgânicos ficarão sem "
            "imagem. Ponha ao menos um sprite orgânico na cena.");
    } else {
        spriteOrganico = organicos[SorteiaIndiceOrganico(static_cast<int>(organicos.size()))];
    }

    if (!audioSource) audioSource = Obj().Get<platform::SoundPlayer>();
    if (audioSource) pitchPadrao = audioSource->Pitch();
}

int LixoResources::SorteiaIndiceOrganico(int count) {
    // Integer draws exclude the upper bound, so count - 1 leaves out the last sprite; with a
    // single sprite the range is empty and the draw gives 0.
    return platform::Random::Range(0, count - 1);
}

static const std::vector<platform::Sprite>& ListaDoTipo(
    const std::vector<std::vector<platform::Sprite>>& porTipo, LixoTipo tipo) {
    const auto i = static_cast<size_t>(static_cast<int32_t>(tipo));
    if (i >= porTipo.size())
        throw std::out_of_range("LixoResources: não há sprites do tipo " +
                                std::to_string(static_cast<int32_t>(tipo)) +
                                " (o componente já foi criado na cena?)");
    return porTipo[i];
}

const platform::Sprite& LixoResources::GetSprite(LixoTipo tipo, int index) const {
    const auto& lista = ListaDoTipo(spritesPorTipo, tipo);
    if (index < 0 || static_cast<size_t>(index) >= lista.size())
        throw std::out_of_range("LixoResources: o tipo " + ToString(tipo) + " tem " +
                                std::to_string(lista.size()) + " sprites; o índice " +
                                std::to_string(index) +
                                " não existe. Ponha mais sprites na lista desse tipo.");
    return lista[static_cast<size_t>(index)];
}

int LixoResources::CountSprites(LixoTipo tipo) const {
    return static_cast<int>(ListaDoTipo(spritesPorTipo, tipo).size());
}

void LixoResources::PlayAudio(LixoTipo tipo) {
    const auto i = static_cast<size_t>(static_cast<int32_t>(tipo));
    if (i >= audiosPorTipo.size())
        throw std::out_of_range("LixoResources: não há som do tipo " +
                                std::to_string(static_cast<int32_t>(tipo)));
    Toca(audiosPorTipo[i], pitchPadrao);
}

void LixoResources::PlayAudioBolhaProtetora() {
    Toca(audioBolhaProtetora, pitchPadrao);
}

void LixoResources::PlayAudioCombo(int size) {
    Toca(audioCombo, PitchCombo(size));
}

void LixoResources::Toca(const Clip& clip, float pitch) {
    platform::SoundPlayer* player = audioSource.Get();
    if (!player) return;
    player->SetPitch(pitch);
    player->SetClip(clip);
    Util::PlayAudioSource(player);
}
