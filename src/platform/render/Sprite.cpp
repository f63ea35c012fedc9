#include "platform/render/Sprite.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/AssetPath.h"

namespace platform {

namespace {

// The value of attribute `name` inside the <svg ...> tag, or "".
std::string Attribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        const bool boundary = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                                          tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
        size_t eq = pos + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (boundary && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ') ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                const size_t end = tag.find(tag[q], q + 1);
                if (end != std::string::npos) return tag.substr(q + 1, end - q - 1);
            }
        }
        pos += name.size();
    }
    return {};
}

// A length in user units; percentages and empty texts give 0 (the viewBox decides then).
float Length(const std::string& v) {
    if (v.empty() || v.find('%') != std::string::npos) return 0;
    char* end = nullptr;
    const float f = std::strtof(v.c_str(), &end);
    return end != v.c_str() && f > 0 ? f : 0;
}

}  // namespace

Vec2 SvgDocumentSize(const std::string& text) {
    const size_t start = text.find("<svg");
    if (start == std::string::npos) return {};
    const size_t end = text.find('>', start);
    if (end == std::string::npos) return {};
    const std::string tag = text.substr(start, end - start);
    float w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
    float vw = 0, vh = 0;
    {
        std::string vb = Attribute(tag, "viewBox");
        for (char& ch : vb)
            if (ch == ',') ch = ' ';
        std::istringstream in(vb);
        float x = 0, y = 0;
        if (!(in >> x >> y >> vw >> vh)) vw = vh = 0;
    }
    if (w > 0 && h > 0) return {w, h};
    if (vw > 0 && vh > 0) {
        if (w > 0) return {w, w * vh / vw};
        if (h > 0) return {h * vw / vh, h};
        return {vw, vh};
    }
    return {100, 100};  // an SVG without any size: the rasteriser's own default
}

Sprite Sprite::WithHeight(std::string svgFile, float height) {
    Sprite s(std::move(svgFile));
    s.worldSize = {0, height};
    return s;
}

Sprite Sprite::WithWidth(std::string svgFile, float width) {
    Sprite s(std::move(svgFile));
    s.worldSize = {width, 0};
    return s;
}

std::string Sprite::Name() const {
    const size_t slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

std::string Sprite::ReadFile(const std::string& path) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (!ec && bytes > kMaxFileBytes) {
        Log::Error("sprite file \"" + path + "\" is larger than " +
                   std::to_string(kMaxFileBytes >> 20) + " MiB: art is never that big");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (text.str().empty())
        Log::Error("sprite file \"" + path +
                   "\" cannot be read: check the name, or run the build to copy the art");
    return text.str();
}

namespace {

std::map<std::string, Vec2>& NaturalSizes() {
    static std::map<std::string, Vec2> sizes;
    return sizes;
}

}  // namespace

void Sprite::ForgetNaturalSizes() {
    NaturalSizes().clear();
}

Vec2 Sprite::NaturalSize() const {
    if (file.empty()) return {};
    std::map<std::string, Vec2>& cache = NaturalSizes();
    const std::string path = AssetPath(file);
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Vec2 size{};
    if (const std::string text = ReadFile(path); !text.empty()) {
        size = SvgDocumentSize(text);
        if (size.x <= 0)
            Log::Error("sprite file \"" + path + "\" is not an SVG document: use an .svg file");
    }
    cache[path] = size;
    return size;
}

float Sprite::Aspect() const {
    const Vec2 n = NaturalSize();
    return n.x > 0 && n.y > 0 ? n.x / n.y : 1.f;
}

Vec2 Sprite::WorldSize() const {
    if (worldSize.x > 0 && worldSize.y > 0) return worldSize;
    if (worldSize.y > 0) return {worldSize.y * Aspect(), worldSize.y};
    if (worldSize.x > 0) return {worldSize.x, worldSize.x / Aspect()};
    const Vec2 n = NaturalSize();
    return pixelsPerUnit > 0 ? n / pixelsPerUnit : Vec2{};
}

}  // namespace platform
