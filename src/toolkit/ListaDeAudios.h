#pragma once
/// A list of sound clips filled by the scene, and the uniform draw from it that the voice and
/// notice sounds use (index in [0, count) from the engine's generator). An empty list draws
/// nothing: it says so in the log, naming whose list it is, and the caller stays silent.
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class SoundClip;
}

using ListaDeAudios = std::vector<std::shared_ptr<const platform::SoundClip>>;

std::shared_ptr<const platform::SoundClip> SorteiaAudio(const ListaDeAudios& lista,
                                                        std::string_view deQuem);
