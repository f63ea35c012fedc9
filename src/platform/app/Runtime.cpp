#include "platform/app/Runtime.h"

#include "platform/render/PointerHooks.h"

namespace platform {

namespace {
SortKey FromFolded(int64_t folded) {
    if (folded == kNoSortKey) return {INT32_MIN, INT32_MIN};
    const int layer = static_cast<int>(folded >> 32);
    const int order = static_cast<int>((folded & 0xffffffffll) - (int64_t(1) << 31));
    return {layer, order};
}
}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    if (options.sound)
        audio_ = std::make_unique<AudioSystem>(options.headless ? AudioOutput::Null
                                                                : AudioOutput::Device);
    engine_ = std::make_unique<Engine>();
    engine_->SetScreenSize({float(options.width), float(options.height)});
    physics_ = InstallPhysics(*engine_);
    input_ = InstallInput(*engine_);
    input_->SetUiHitTester([](Vec2 screen) { return UiElementAt(screen); });
    input_->SetSortKeyProvider([](const SceneObject& o) { return FromFolded(WorldSortKey(o)); });
    animation_ = std::make_unique<AnimationSystem>(*engine_);
    flush_ = std::make_unique<FlushOnLeave>(*engine_);
    if (options.display) {
        DisplayOptions d;
        d.width = options.width;
        d.height = options.height;
        d.headless = options.headless;
        d.softwareRenderer = options.softwareRenderer;
        display_ = Display::Create(d);
        display_->Attach(*engine_);
    }
}

Runtime::~Runtime() {
    if (display_) display_->Detach();
    display_.reset();
    flush_.reset();
    animation_.reset();
    input_.reset();
    physics_.reset();
    engine_.reset();
    audio_.reset();
}

void Runtime::Run(double seconds, double dt) {
    const int64_t frames = static_cast<int64_t>(seconds / dt + 0.5);
    for (int64_t i = 0; i < frames; ++i) engine_->Frame(dt);
}

}  // namespace platform
