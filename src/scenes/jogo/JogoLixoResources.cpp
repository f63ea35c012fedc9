// The trash catalogue of "Jogo": the sprite lists of scenes/lixo_sprites.json (one per kind, in
// its order) and the engine's synthesised pops, explosion, bubble and combo chime.
#include <string>

#include "match/LixoResources.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Json.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AssetPath.h"
#include "scenes/ValoresCena.h"
#include "scenes/jogo/JogoTutorial.h"

namespace {

std::vector<platform::Sprite> LeLista(const platform::JsonValue& lista, float tamanho) {
    std::vector<platform::Sprite> sprites;
    for (const auto& item : lista.Items()) {
        platform::Sprite s(item["sprite"].AsString());
        s.worldSize = {tamanho, tamanho};  // every trash drawing is square
        sprites.push_back(std::move(s));
    }
    return sprites;
}

}  // namespace

LixoResources& AddLixoResources(platform::SceneObject& gameManager) {
    const auto sprites = LeValoresCena("lixo_sprites.json");
    const auto valores = LeValoresCena("tutorial.json");
    const auto& lixo = valores["lixo"];
    const float tamanho = lixo["tamanhoSprite"].AsFloat();

    auto& player = gameManager.Add<platform::SoundPlayer>(
        [&](platform::SoundPlayer& p) { p.SetPitch(lixo.GetFloat("pitch", 1.f)); });
    auto& library = platform::SoundLibrary::Shared();
    namespace snd = platform::sounds;
    return gameManager.Add<LixoResources>([&](LixoResources& r) {
        r.plasticos = LeLista(sprites["PLASTICO"], tamanho);
        r.papeis = LeLista(sprites["PAPEL"], tamanho);
        r.metais = LeLista(sprites["METAL"], tamanho);
        r.vidros = LeLista(sprites["VIDRO"], tamanho);
        r.organicos = LeLista(sprites["ORGANICO"], tamanho);
        r.audioPlastico = library.Get(snd::kLockSounds[0]);
        r.audioPapel = library.Get(snd::kLockSounds[1]);
        r.audioMetal = library.Get(snd::kLockSounds[2]);
        r.audioVidro = library.Get(snd::kLockSounds[3]);
        r.audioOrganico = library.Get(snd::kLockSounds[4]);
        r.audioBolhaProtetora = library.Get(snd::kBubble);
        r.audioCombo = library.Get(snd::kCombo);
        r.audioSource = &player;
    });
}
