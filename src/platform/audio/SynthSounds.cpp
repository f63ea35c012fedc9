#include "platform/audio/SynthSounds.h"

namespace platform {

void AddSynthesizedSounds(SoundLibrary& library) {
    using namespace sounds;
    const std::pair<const char*, SoundLibrary::Recipe> recipes[] = {
        {kClick, synth::MakeClick},
        {kPopPlastic, synth::MakePopPlastic},
        {kPopPaper, synth::MakePopPaper},
        {kPopMetal, synth::MakePopMetal},
        {kPopGlass, synth::MakePopGlass},
        {kExplosionOrganic, synth::MakeExplosionOrganic},
        {kBubble, synth::MakeBubble},
        {kCombo, synth::MakeCombo},
        {kDeliveryRight, synth::MakeDeliveryRight},
        {kDeliveryWrong, synth::MakeDeliveryWrong},
        {kTick, synth::MakeTick},
        {kNotice, synth::MakeNotice},
        {kTimeRunningOut, synth::MakeTimeRunningOut},
        {kScribble, synth::MakeScribble},
        {kMusic, synth::MakeMusic},
    };
    for (auto& [name, recipe] : recipes) library.AddRecipe(name, recipe);
    library.AddAlias(kTimeRunningOutPath, kTimeRunningOut);
}

}  // namespace platform
