#include "platform/audio/AudioRecorder.h"

namespace platform {

namespace {
AudioRecorder* g_recorder = nullptr;
}

AudioRecorder::AudioRecorder() : previous_(g_recorder) {
    g_recorder = this;
}

AudioRecorder::~AudioRecorder() {
    g_recorder = previous_;
}

std::vector<SoundEvent> AudioRecorder::Plays() const {
    std::vector<SoundEvent> out;
    for (auto& e : events_)
        if (e.kind == SoundEvent::Kind::Play) out.push_back(e);
    return out;
}

int AudioRecorder::CountPlays(std::string_view clip) const {
    int n = 0;
    for (auto& e : events_) n += e.kind == SoundEvent::Kind::Play && e.clip == clip;
    return n;
}

void AudioRecorder::Note(SoundEvent event) {
    if (g_recorder) g_recorder->events_.push_back(std::move(event));
}

}  // namespace platform
