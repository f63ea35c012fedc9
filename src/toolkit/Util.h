#pragma once
/// Static helpers: screen to world, screen size, look-ups by name, colour parsing, text
/// highlighting, shuffles, the pause-aware sound play, clip lengths and visibility tests.
/// ShuffleList draws one cryptographic byte per position for lists of up to 255 elements; for
/// longer lists it draws eight bytes per position with the same rejection rule, so every
/// permutation stays equally likely at any length.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Camera;
class SceneObject;
struct Sprite;
class SoundPlayer;
class Animator;
class UiImage;
class SpriteDisplay;
class WorldText;
class Drawable;
}  // namespace platform

class Util {
  public:
    static platform::Vec3 GetWorldPositionCamera(platform::Vec3 position,
                                                 const platform::Camera& camera);
    /// The point of z = 0 under the screen point (an orthographic camera looks straight at it).
    static platform::Vec3 GetWorldPositionOnPlane(platform::Vec3 screenPosition,
                                                  const platform::Camera& camera);
    static float GetInches();
    static float GetInches(int larguraPixels, int alturaPixels, float dpi);
    static const platform::Sprite* GetSpriteName(std::string_view name,
                                                 std::span<const platform::Sprite* const> array);
    /// "#rgb", "rrggbb" (any case, every "#" dropped); any other length is opaque black.
    /// A non-hexadecimal digit throws std::invalid_argument naming the text.
    static platform::Color HexToColor(std::string hexColor);
    static bool Intersect(platform::Rect a, platform::Rect b);
    /// Depth first, parent before children, inactive ones included.
    static platform::SceneObject* Search(platform::SceneObject* target, std::string_view name);
    static void SetAlpha(platform::UiImage& image, float newAlpha);
    static void SetAlpha(platform::SpriteDisplay& renderer, float newAlpha);
    /// The world text stands for a "3D text".
    static void SetAlpha(platform::WorldText& text, float newAlpha);
    /// "[" -> "<color=#c>", "]" -> "</color>", c being `color` without "#".
    static std::string DestaqueTexto(std::string_view toda, std::string_view color);
    /// Forward, on the engine's generator.
    static std::vector<std::string>& ShuffleArray(std::vector<std::string>& array);
    /// Backward, on a fresh time-seeded general generator.
    static std::vector<int>& ShuffleArray(std::vector<int>& array);
    /// Backward, on the cryptographic source (see the note above for long lists).
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1; --n) {
            size_t k = SorteioCriptografico(n);
            std::swap(list[k], list[n - 1]);
        }
    }
    static std::vector<std::string> GetAlphaShuffled();
    /// The display name of a character from its stored name: "Tavico" shows as "Távico".
    static std::string GetNomeTratadoPersonagem(std::string_view nomePersonagem);
    /// Starts `audio` from the beginning unless all sound is paused; a null player is ignored.
    static void PlayAudioSource(platform::SoundPlayer* audio);
    static float GetTimeLengthAnimator(const platform::Animator& animator, int indexAnim = 0);
    static bool IsClickDown();
    static bool IsVisible(const platform::Camera& camera, platform::Rect worldBounds);
    /// Whether any part of what the drawable covers lies in the camera's view.
    static bool IsVisible(const platform::Camera& camera, const platform::Drawable& renderer);

    /// A uniform index in [0, n) from the cryptographic source, by rejection.
    static size_t SorteioCriptografico(size_t n);
};
