#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Painter.h"
#include "platform/render/TextMarkup.h"

namespace platform {

namespace {

// Pieces of a run: words, runs of spaces and line breaks, so that lines wrap between words.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out.emplace_back("\n");
            ++i;
            continue;
        }
        const bool space = text[i] == ' ';
        size_t j = i;
        while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

bool IsSpaces(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontDirectory)
    : renderer_(renderer), fontDirectory_(std::move(fontDirectory)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Error(std::string("the font library did not start: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [k, e] : runs_) Release(e.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_tuple(pixelSize, bold, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string path =
        fontDirectory_ + (bold ? "/ComicNeue-Bold.otf" : "/ComicNeue-Regular.otf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !fontReported_) {
        fontReported_ = true;
        Log::Error("the font \"" + path + "\" cannot be opened (" + TTF_GetError() +
                   "): install fonts-comic-neue (scripts/install-deps)");
    }
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    }
    fonts_.emplace(key, font);
    return font;
}

float TextCache::Measure(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* f = Font(pixelSize, bold, 0);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

TextLayout TextCache::Build(const TextRequest& req, int px, float wrapWidth) {
    TextLayout out;
    TTF_Font* regular = Font(px, false, 0);
    const float skip = regular ? float(TTF_FontLineSkip(regular)) * req.lineSpacing : float(px);
    const float height = regular ? float(TTF_FontHeight(regular)) : float(px);
    std::vector<TextRun> runs =
        req.richText ? ParseMarkup(req.text, Color::White(), req.bold)
                     : std::vector<TextRun>{{std::string(req.text), Color::White(), req.bold}};

    out.lines.emplace_back();
    float x = 0;
    bool wrapped = false;
    auto newLine = [&](bool byWrap) {
        out.lines.emplace_back();
        x = 0;
        wrapped = byWrap;
    };
    for (const TextRun& run : runs) {
        for (const std::string& tok : Tokens(run.text)) {
            if (tok == "\n") {
                newLine(false);
                continue;
            }
            const bool spaces = IsSpaces(tok);
            auto& line = out.lines.back();
            if (spaces && line.runs.empty() && wrapped) continue;  // no indent after a wrap
            const float w = Measure(tok, px, run.bold);
            if (req.wrap && !spaces && !line.runs.empty() && x + w > wrapWidth + 0.5f) {
                newLine(true);
            }
            auto& target = out.lines.back().runs;
            if (!target.empty() && target.back().bold == run.bold &&
                target.back().tagged == run.tagged && target.back().color == run.color)
                target.back().text += tok;
            else
                target.push_back({tok, run.color, run.tagged, run.bold, 0, 0});
            x += w;
        }
    }
    // Merged runs are measured whole, so kerning inside a run is right.
    float y = 0;
    for (auto& line : out.lines) {
        float lx = 0, lastInk = 0;
        for (auto& r : line.runs) {
            r.x = lx;
            r.width = Measure(r.text, px, r.bold);
            lx += r.width;
            std::string trimmed = r.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            if (!trimmed.empty()) lastInk = r.x + Measure(trimmed, px, r.bold);
        }
        line.width = lastInk;
        line.y = y;
        y += skip;
        out.size.x = std::max(out.size.x, line.width);
    }
    out.size.y = out.lines.empty() ? 0 : (out.lines.size() - 1) * skip + height;
    return out;
}

const TextLayout* TextCache::Layout(const TextRequest& req, float wrapWidth) {
    const int px = std::max(1, int(std::lround(req.pixelSize)));
    if (!Font(px, false, 0)) return nullptr;
    const int wrapPx = req.wrap ? std::max(0, int(std::lround(wrapWidth))) : -1;
    std::string key = std::to_string(px) + '|' + std::to_string(wrapPx) + '|' +
                      (req.bold ? 'b' : '-') + (req.richText ? 'r' : '-') + '|' +
                      std::to_string(int(std::lround(req.lineSpacing * 100))) + '|';
    key.append(req.text);
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_.emplace(std::move(key), LayoutEntry{Build(req, px, float(wrapPx)), 0}).first;
    it->second.lastUsed = frame_;
    return &it->second.layout;
}

Texture TextCache::Run(const std::string& text, int pixelSize, bool bold, int outline,
                       uint32_t rgb) {
    auto key = std::make_tuple(text, pixelSize, bold, outline, rgb);
    auto it = runs_.find(key);
    if (it == runs_.end()) {
        Texture t;
        if (TTF_Font* f = Font(pixelSize, bold, outline)) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(
                f, text.c_str(), SDL_Color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255});
            if (s) {
                t = Upload(renderer_, s, true);
                SDL_FreeSurface(s);
            }
        }
        it = runs_.emplace(key, RunEntry{t, 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void TextCache::EndFrame(int keepFrames) {
    ++frame_;
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = frame_ - it->second.lastUsed > keepFrames ? layouts_.erase(it) : std::next(it);
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            Release(it->second.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
