#include "match/ProgressBar.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"

using platform::SceneObject;

const std::array<std::string, 2> ProgressBar::TAMANHO = {"Barra Curta", "Barra Longa"};
const std::array<std::string, 3> ProgressBar::TIPO = {"Cronômetro", "Progresso",
                                                      "Cronômetro Dependente"};

int ProgressBar::GetWidth() const {
    return tamanho == 0 ? LARGURA_CURTA : LARGURA_LONGA;
}

void ProgressBar::Update() {
    if (!run || tipo == 2) return;
    auxSeg += platform::Time::DeltaTime();
    if (auxSeg >= 1) {
        auxSeg = 0;
        ShowProgress();
    }
}

void ProgressBar::SetTempoMax(float novoTempoMaximo) {
    tempoMaximo = novoTempoMaximo;
    tempoAux = novoTempoMaximo;
    ShowProgress(100, 100);
}

void ProgressBar::UpdateTempo(float newTime) {
    tempoAux = newTime;
    ShowProgress();
}

void ProgressBar::ShowProgress() {
    if (tipo == 1) {
        ShowProgress(static_cast<float>(pontosMaximo), static_cast<float>(pontos));
        if (pontos == 0) Event(pontosMaximo, 0);
        if (pontos == pontosMaximo) Event(pontos, pontos);
    } else if (tipo == 2) {
        const float percent = tempoMaximo == 0 ? 100.f : tempoAux * 100 / tempoMaximo;
        ShowProgress(100, percent);
    } else {
        TickCronometro();
    }
}

void ProgressBar::TickCronometro() {
    if (!editando_) --segundos;
    ShowProgress(static_cast<float>(segundosMaximo), static_cast<float>(segundos));
    if (editando_) return;
    if (segundos == 2 && som) TocaAvisoTempo();
    if (segundos == 0) {
        run = false;
        Event(segundosMaximo, 0);
    }
}

void ProgressBar::TocaAvisoTempo() {
    // The warning sounds even with all sound paused: it is played directly, not through the
    // pause-aware play.
    SceneObject* gerente = platform::Engine::Current().Find("SoundManager");
    if (!gerente) return;
    std::vector<platform::SoundPlayer*> players = gerente->GetAll<platform::SoundPlayer>();
    if (players.size() < 2) return;
    players[1]->SetClip(platform::SoundLibrary::Shared().Get(CLIP_TEMPO_TERMINANDO));
    players[1]->Play();
}

void ProgressBar::ShowProgress(float max, float atual) {
    SceneObject& fundo = Obj().FindOrThrow("Fundo");
    const int larguraTotal = GetWidth();
    // A bar past its ends (time below zero after a penalty, progress over the goal, a goal of
    // zero) is drawn empty or full, never with a negative or overflowing width.
    const float fracao = max != 0 ? atual / max : 1.f;
    const int w =
        std::clamp(static_cast<int>(std::clamp(fracao, -1.f, 2.f) * larguraTotal), 0, larguraTotal);
    SetWidth(fundo, w);
    fundo.localPosition.x = static_cast<float>(-((larguraTotal - w) / 2));
    if (platform::UiImage* imagem = fundo.Get<platform::UiImage>())
        if (!pontosEventos.empty()) imagem->color = CorDaFaixa(atual);
}

platform::Color ProgressBar::CorDaFaixa(float atual) const {
    const size_t n = pontosEventos.size();
    if (coresEventos.size() < n)
        throw std::runtime_error("ProgressBar '" + Obj().Name() + "': " + std::to_string(n) +
                                 " limites em pontosEventos mas só " +
                                 std::to_string(coresEventos.size()) +
                                 " cores em coresEventos; dê uma cor para cada limite.");
    platform::Color cor = coresEventos[n - 1];
    for (size_t i = 0; i + 1 < n; ++i)
        if (pontosEventos[i] >= atual && pontosEventos[i + 1] < atual) return coresEventos[i];
    return cor;
}

void ProgressBar::SetWidth(SceneObject& rect, int newWidth) {
    if (platform::UiRect* r = rect.Get<platform::UiRect>())
        r->size.x = static_cast<float>(newWidth);
    for (SceneObject* filho : rect.Children()) SetWidth(*filho, newWidth);
}

void ProgressBar::Event(int max, int atual) {
    if (!barEvent) return;
    const size_t t = tamanho == 0 ? 0 : 1;
    const size_t m = tipo >= 0 && tipo < 3 ? static_cast<size_t>(tipo) : 0;
    barEvent->Event(TAMANHO[t], TIPO[m], max, atual);
}

void ProgressBar::OnValidate() {
    SetWidth(Obj().FindOrThrow("Fundo"), GetWidth());
    const bool longa = tamanho != 0;
    if (SceneObject* esq = Obj().Find("BordaEsq")) esq->localPosition.x = longa ? -50.f : -15.f;
    if (SceneObject* dir = Obj().Find("BordaDir")) dir->localPosition.x = longa ? 50.f : 15.f;
    auxSeg = 0;
    editando_ = true;
    ShowProgress();
    editando_ = false;
}
