#include "roster/GradeDePresentes.h"

#include <cctype>

#include "platform/anim/Animator.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "roster/CliquePresente.h"
#include "roster/ConfigBrivanos.h"
#include "toolkit/Util.h"

platform::StaticSlot<GradeDePresentes> GradeDePresentes::grade;

namespace {

constexpr size_t kPlayerDosPresentes = 2;

}  // namespace

void GradeDePresentes::Awake() {
    grade.Set(this);
    if (auto* fundo = Obj().Find("Fundo")) fundo->SetActive(false);
}

void GradeDePresentes::Start() {
    soundManager = platform::Engine::Current().FindWithTag("SoundManager");
    if (!soundManager) return;
    auto players = soundManager->GetAll<platform::SoundPlayer>();
    if (players.size() > kPlayerDosPresentes) audioSource = players[kPlayerDosPresentes];
}

void GradeDePresentes::ExibeGradeDePresentes(Personagem* persona) {
    personagem = persona;
    platform::SceneObject* fundo = Obj().Find("Fundo");
    if (!fundo || !persona) return;
    fundo->SetActive(true);
    if (auto* avatar = fundo->Find("Avatar"))
        if (auto* img = avatar->Get<platform::UiImage>()) img->SetSprite(persona->Avatar());
    if (auto* titulo = fundo->Find("Titulo"))
        if (auto* t = titulo->Get<platform::UiText>()) {
            const std::string nome = Util::GetNomeTratadoPersonagem(persona->Nome());
            const ConfigBrivanos* config = ConfigBrivanos::FindMe();
            t->SetText(std::string("Presentes ") +
                       (config && config->IsGarota(persona) ? "da " : "do ") + nome);
        }
    Dica(*persona);
    platform::SceneObject* presentes = fundo->Find("Presentes");
    if (!presentes || !persona->Presentes()) return;
    for (size_t i = 0; i < persona->Presentes()->size(); ++i)
        if (auto* slot = presentes->Find("Presente" + std::to_string(i + 1)))
            MostraSlot(*slot, i, *persona);
}

void GradeDePresentes::MostraSlot(platform::SceneObject& slot, size_t indice, Personagem& persona) {
    Presente& presente = (*persona.Presentes())[indice];
    auto* imagem = slot.Get<platform::UiImage>();
    if (imagem) {
        const platform::Sprite* figura = FiguraPeloNome(spritesPresentes, presente.NomePresente());
        imagem->SetSprite(figura ? *figura : platform::Sprite{});
        Util::SetAlpha(*imagem, OPACIDADE_ESPERANDO);
    }
    platform::SceneObject* particulas = slot.Find("Particulas");
    if (particulas) particulas->SetActive(false);
    auto* clique = slot.Get<CliquePresente>();
    if (clique) clique->SetEnabled(false);
    Legenda(indice, std::to_string(presente.Pontuacao()) + " estrelas", false);
    if (presente.Entregue() != 1) return;

    if (imagem) Util::SetAlpha(*imagem, 1);
    if (clique) clique->SetEnabled(true);
    if (auto* animator = slot.Get<platform::Animator>()) animator->PlayState(ESTADO_ITENS_BAU, 0);
    Legenda(indice, Titulo(presente.NomePresente()), true);
    if (presente.Aberto() != 0) return;
    if (auto clip = ContainsAudio(presente.NomeAudio()); clip && audioSource) {
        audioSource->SetClip(clip);
        Util::PlayAudioSource(audioSource);
    }
    if (particulas) particulas->SetActive(true);
    presente.SetAberto(1);
    presente.Save();
}

void GradeDePresentes::Legenda(size_t indice, const std::string& texto, bool ganho) {
    auto* legenda = Obj().Find("Fundo/Legendas/Legenda" + std::to_string(indice + 1));
    auto* t = legenda ? legenda->Get<platform::UiText>() : nullptr;
    if (!t) return;
    t->SetText(texto);
    t->color.a = ganho ? 1.f : 0.75f;
}

void GradeDePresentes::Dica(const Personagem& persona) {
    auto* dica = Obj().Find("Fundo/Dica");
    auto* t = dica ? dica->Get<platform::UiText>() : nullptr;
    if (!t) return;
    const ConfigBrivanos* config = ConfigBrivanos::FindMe();
    bool todos = persona.Presentes() != nullptr;
    if (todos)
        for (const Presente& p : *persona.Presentes()) todos = todos && p.Entregue() == 1;
    std::string texto = !persona.IsLiberado() ? dicaBloqueado : todos ? dicaCompleto : dicaJogue;
    const std::string quem = std::string(config && config->IsGarota(&persona) ? "a " : "o ") +
                             Util::GetNomeTratadoPersonagem(persona.Nome());
    if (const size_t i = texto.find("X1"); i != std::string::npos) {
        // At the start of a sentence the article takes a capital.
        std::string nome = quem;
        if (i == 0) nome[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nome[0])));
        texto.replace(i, 2, nome);
    }
    t->SetText(texto);
}

std::string GradeDePresentes::Titulo(const std::string& nomePresente) const {
    for (const auto& [nome, titulo] : titulosPresentes)
        if (nome == nomePresente) return titulo;
    return nomePresente;
}

std::shared_ptr<const platform::SoundClip> GradeDePresentes::ContainsAudio(
    const std::string& nomeAudio) const {
    for (const auto& clip : audiosPresentes)
        if (clip && clip->Name() == nomeAudio) return clip;
    return nullptr;
}

std::shared_ptr<const platform::SoundClip> GradeDePresentes::ContainsAudio(
    int indexPresente) const {
    if (!personagem || !personagem->Presentes() || indexPresente < 0 ||
        static_cast<size_t>(indexPresente) >= personagem->Presentes()->size())
        return nullptr;
    return ContainsAudio(
        (*personagem->Presentes())[static_cast<size_t>(indexPresente)].NomeAudio());
}
