#include "toolkit/Util.h"

#include <limits>
#include <stdexcept>

#include "foundation/Vocabulario.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

using platform::Color;
using platform::Rect;
using platform::Vec3;

Vec3 Util::GetWorldPositionCamera(Vec3 position, const platform::Camera& camera) {
    // Every camera of the engine is orthographic: its own conversion, z measured from the camera.
    const float zCamera = camera.Owner() ? camera.Obj().Position().z : 0.f;
    return camera.ScreenToWorld(position.XY(), zCamera + position.z);
}

Vec3 Util::GetWorldPositionOnPlane(Vec3 screenPosition, const platform::Camera& camera) {
    // The ray of an orthographic camera runs along +z from the camera's plane; it meets z = 0
    // at the same x and y.
    const float zCamera = camera.Owner() ? camera.Obj().Position().z : 0.f;
    Vec3 origem = camera.ScreenToWorld(screenPosition.XY(), zCamera);
    const float distancia = -origem.z;  // direction (0, 0, 1)
    return {origem.x, origem.y, origem.z + distancia};
}

float Util::GetInches(int larguraPixels, int alturaPixels, float dpi) {
    const int quadrados = larguraPixels * larguraPixels + alturaPixels * alturaPixels;
    return std::sqrt(static_cast<float>(quadrados)) / dpi;
}

const platform::Sprite* Util::GetSpriteName(std::string_view name,
                                            std::span<const platform::Sprite* const> array) {
    for (const platform::Sprite* s : array)
        if (s && s->Name() == name) return s;
    return nullptr;
}

namespace {

int DigitoHex(char c, const std::string& texto) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("HexToColor: '" + texto +
                                "' is not a colour code; write 3 or 6 hexadecimal digits "
                                "(0-9, a-f), e.g. #1fa04b");
}

}  // namespace

Color Util::HexToColor(std::string hexColor) {
    std::string h;
    for (char c : hexColor)
        if (c != '#') h += c;
    int rgb[3] = {0, 0, 0};
    if (h.size() == 3) {
        for (int i = 0; i < 3; ++i) rgb[i] = DigitoHex(h[i], hexColor) * 17;  // "f" is "ff"
    } else if (h.size() == 6) {
        for (int i = 0; i < 3; ++i)
            rgb[i] = DigitoHex(h[2 * i], hexColor) * 16 + DigitoHex(h[2 * i + 1], hexColor);
    }
    return {rgb[0] / 255.f, rgb[1] / 255.f, rgb[2] / 255.f, 1.f};
}

bool Util::Intersect(Rect a, Rect b) {
    return a.x + a.w > b.x && a.x < b.x + b.w && a.y < b.y + b.h && a.y + a.h > b.y;
}

platform::SceneObject* Util::Search(platform::SceneObject* target, std::string_view name) {
    if (!target || target->Name() == name) return target;
    for (platform::SceneObject* child : target->Children())
        if (platform::SceneObject* found = Search(child, name)) return found;
    return nullptr;
}

std::string Util::DestaqueTexto(std::string_view toda, std::string_view color) {
    std::string cor;
    for (char c : color)
        if (c != '#') cor += c;
    std::string out;
    for (char c : toda) {
        if (c == '[')
            out += "<color=#" + cor + ">";
        else if (c == ']')
            out += "</color>";
        else
            out += c;
    }
    return out;
}

std::vector<std::string>& Util::ShuffleArray(std::vector<std::string>& array) {
    const int n = static_cast<int>(array.size());
    for (int i = 0; i < n; ++i) std::swap(array[i], array[platform::Random::Range(i, n)]);
    return array;
}

std::vector<int>& Util::ShuffleArray(std::vector<int>& array) {
    platform::SystemRandom gerador;
    for (int i = static_cast<int>(array.size()); i >= 1; --i)
        std::swap(array[gerador.Next(0, i)], array[i - 1]);
    return array;
}

size_t Util::SorteioCriptografico(size_t n) {
    // Rejection keeps every outcome equally likely: only draws below the largest multiple of n
    // that fits are kept. One byte serves up to 255 outcomes; beyond that a byte could never be
    // accepted, so longer lists draw a 64-bit number the same way.
    if (n <= 255) {
        const unsigned limite = static_cast<unsigned>(n * (255 / n));
        uint8_t b = 0;
        do platform::CryptoRandom::Fill(&b, 1);
        while (b >= limite);
        return b % n;
    }
    const uint64_t limite = n * (std::numeric_limits<uint64_t>::max() / n);
    uint64_t v = 0;
    do platform::CryptoRandom::Fill(&v, sizeof v);
    while (v >= limite);
    return static_cast<size_t>(v % n);
}

std::vector<std::string> Util::GetAlphaShuffled() {
    std::vector<std::string> letras;
    for (char c = 'A'; c <= 'Z'; ++c) letras.emplace_back(1, c);
    return ShuffleArray(letras);
}

std::string Util::GetNomeTratadoPersonagem(std::string_view nomePersonagem) {
    if (nomePersonagem == ToString(EnumPersonagem::Tavico)) return "Távico";
    return std::string(nomePersonagem);
}

float Util::GetTimeLengthAnimator(const platform::Animator& animator, int indexAnim) {
    if (indexAnim < 0)
        throw std::out_of_range("GetTimeLengthAnimator: clip index " + std::to_string(indexAnim) +
                                " is negative; pass a position in the animator's clip list");
    return static_cast<float>(animator.ClipLengthAt(static_cast<size_t>(indexAnim)));
}

bool Util::IsVisible(const platform::Camera& camera, Rect worldBounds) {
    return camera.IsVisible(worldBounds);
}
