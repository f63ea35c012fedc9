#include "toolkit/AudioManager.h"

#include "foundation/TextoEnum.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "toolkit/AudiosPersonagem.h"
#include "toolkit/AudiosTijolinho.h"
#include "toolkit/Util.h"

namespace {

// The clip a character says when chosen on its card: which list, which position.
struct FalaDeEscolha {
    EnumPersonagem personagem;
    bool incentivo;  // else the right-delivery list
    size_t indice;
};
constexpr FalaDeEscolha kFalasDeEscolha[] = {
    {EnumPersonagem::Quinzo, true, 1},    {EnumPersonagem::Belota, true, 1},
    {EnumPersonagem::Tavico, false, 0},   {EnumPersonagem::Norvina, true, 0},
    {EnumPersonagem::Ruivaldo, false, 1}, {EnumPersonagem::Bibo, false, 0},
    {EnumPersonagem::Rutero, false, 3},
};

}  // namespace

AudioManager* AudioManager::DaCena() {
    if (!platform::Engine::HasCurrent()) return nullptr;
    platform::SceneObject* gerente = platform::Engine::Current().Find("SoundManager");
    return gerente ? gerente->Get<AudioManager>() : nullptr;
}

std::string AudioManager::NomeNaTurma(PersonagensNome nome) {
    std::string texto = ToLowerAscii(ToString(nome));
    if (!texto.empty()) texto[0] = char(texto[0] - 'a' + 'A');
    return texto;
}

void AudioManager::Awake() {
    Obj().SetName("SoundManager");
}

void AudioManager::Start() {
    AudioPlay();
}

platform::SoundPlayer* AudioManager::AudioPlay() {
    if (audioPlay || !Owner()) return audioPlay.Get();
    const auto players = Obj().GetAll<platform::SoundPlayer>();
    if (players.size() > INDICE_AUDIO_PLAY) {
        audioPlay = players[INDICE_AUDIO_PLAY];
    } else if (!avisouPlayers_) {
        avisouPlayers_ = true;
        platform::Log::Warning("O \"SoundManager\" tem " + std::to_string(players.size()) +
                               " tocador(es) de som; as vozes tocam no quarto: ponha os quatro.");
    }
    return audioPlay.Get();
}

size_t AudioManager::GetIndex(std::string_view personagem) const {
    for (size_t i = 0; i < listPersonagens.size(); ++i)
        if (const platform::SceneObject* o = listPersonagens[i].Get();
            o && o->Name().find(personagem) != std::string::npos)
            return i;
    return 0;
}

AudiosPersonagem* AudioManager::AudiosDe(std::string_view personagem) const {
    const size_t i = GetIndex(personagem);
    const platform::SceneObject* o =
        i < listPersonagens.size() ? listPersonagens[i].Get() : nullptr;
    AudiosPersonagem* audios = o ? o->Get<AudiosPersonagem>() : nullptr;
    if (!audios)
        platform::Log::Warning("O \"SoundManager\" não tem as vozes de '" +
                               std::string(personagem) +
                               "': ponha em listPersonagens um objeto com AudiosPersonagem.");
    return audios;
}

std::string AudioManager::Atual() const {
    if (!personagemAtual) return {};
    const auto atual = personagemAtual();
    return atual ? ToString(*atual) : std::string();
}

void AudioManager::Toca(std::shared_ptr<const platform::SoundClip> clip) {
    platform::SoundPlayer* player = AudioPlay();
    if (!player || !clip) return;
    player->SetClip(std::move(clip));
    Util::PlayAudioSource(player);
}

void AudioManager::Fala(std::string_view personagem, Tipo tipo) {
    const AudiosPersonagem* audios = AudiosDe(personagem);
    if (!audios) return;
    switch (tipo) {
        case Tipo::INCENTIVO:
            Toca(audios->AudioIncentivo());
            break;
        case Tipo::ACERTO:
            Toca(audios->AudioAcerto());
            break;
        case Tipo::ERRO:
            Toca(audios->AudioErro());
            break;
    }
}

void AudioManager::AudioErro() {
    Fala(Atual(), Tipo::ERRO);
}
void AudioManager::AudioAcerto() {
    Fala(Atual(), Tipo::ACERTO);
}
void AudioManager::AudioIncentivo() {
    Fala(Atual(), Tipo::INCENTIVO);
}
void AudioManager::AudioErro(std::string_view p) {
    Fala(p, Tipo::ERRO);
}
void AudioManager::AudioAcerto(std::string_view p) {
    Fala(p, Tipo::ACERTO);
}
void AudioManager::AudioIncentivo(std::string_view p) {
    Fala(p, Tipo::INCENTIVO);
}

void AudioManager::AudioTijolinho() {
    const AudiosTijolinho* audios = tijolinho ? tijolinho->Get<AudiosTijolinho>() : nullptr;
    if (!audios) {
        platform::Log::Warning(
            "O \"SoundManager\" não tem o som do tijolinho: ponha em "
            "'tijolinho' um objeto com AudiosTijolinho.");
        return;
    }
    Toca(audios->Audio());
}

void AudioManager::AudioPersonagemSelecionado(EnumPersonagem personagem) {
    const std::string nome = ToString(personagem);
    const AudiosPersonagem* audios = AudiosDe(nome);
    if (!audios) return;
    for (const FalaDeEscolha& f : kFalasDeEscolha) {
        if (f.personagem != personagem) continue;
        const ListaDeAudios& lista = f.incentivo ? audios->audiosIncentivo : audios->audiosAcerto;
        if (f.indice < lista.size()) {
            if (platform::SoundPlayer* player = AudioPlay()) player->SetClip(lista[f.indice]);
        } else {
            platform::Log::Warning("A fala de escolha de " + nome + " é a de número " +
                                   std::to_string(f.indice + 1) + " da lista de " +
                                   (f.incentivo ? "incentivo" : "acerto") + ", que tem só " +
                                   std::to_string(lista.size()) + ": ponha mais falas.");
        }
        break;
    }
    Util::PlayAudioSource(AudioPlay());
}
