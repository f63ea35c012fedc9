#include "platform/render/TextMarkup.h"

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Style {
    Color color;
    bool bold;
    enum Kind { Color_, Bold } kind;
};

struct Parser {
    std::vector<TextRun> runs;
    std::vector<Style> stack;
    Color base;
    bool baseBold;

    const Style* ColorTag() const {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->kind == Style::Color_) return &*it;
        return nullptr;
    }
    bool CurrentBold() const {
        for (auto& s : stack)
            if (s.kind == Style::Bold) return true;
        return baseBold;
    }
    void Append(std::string_view piece) {
        if (piece.empty()) return;
        const Style* tag = ColorTag();
        const Color c = tag ? tag->color : base;
        const bool b = CurrentBold();
        if (!runs.empty() && runs.back().color == c && runs.back().bold == b &&
            runs.back().tagged == (tag != nullptr))
            runs.back().text.append(piece);
        else
            runs.push_back({std::string(piece), c, b, tag != nullptr});
    }
    // Closes the innermost open tag of `kind`; false when none is open.
    bool Close(Style::Kind kind) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->kind == kind) {
                stack.erase(std::next(it).base());
                return true;
            }
        return false;
    }
    // Handles the tag text between '<' and '>'; false when it is not one of ours.
    bool Tag(std::string_view tag) {
        if (tag == "b") {
            stack.push_back({{}, true, Style::Bold});
            return true;
        }
        if (tag == "/b") return Close(Style::Bold);
        if (tag == "/color") return Close(Style::Color_);
        constexpr std::string_view open = "color=";
        if (tag.substr(0, open.size()) == open) {
            std::string_view v = tag.substr(open.size());
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            auto c = ParseHexColor(v);
            if (!c) return false;
            Color withAlpha = *c;
            withAlpha.a *= base.a;
            stack.push_back({withAlpha, false, Style::Color_});
            return true;
        }
        return false;
    }
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    int v[8];
    for (size_t i = 0; i < hex.size() && i < 8; ++i)
        if ((v[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    if (hex.size() == 3) return Color::Rgb(v[0] * 17, v[1] * 17, v[2] * 17);
    if (hex.size() == 6 || hex.size() == 8) {
        const int a = hex.size() == 8 ? v[6] * 16 + v[7] : 255;
        return Color::Rgb(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], a);
    }
    return std::nullopt;
}

std::vector<TextRun> ParseMarkup(std::string_view text, Color base, bool baseBold) {
    Parser p{{}, {}, base, baseBold};
    size_t plainStart = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;
        // The text before the tag keeps the style in force before it; a failed tag merges back.
        p.Append(text.substr(plainStart, i - plainStart));
        plainStart = i;
        if (p.Tag(text.substr(i + 1, close - i - 1)))
            i = plainStart = close + 1;
        else
            ++i;  // not a tag: '<' is plain text
    }
    p.Append(text.substr(plainStart));
    return p.runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (auto& r : ParseMarkup(text, Color::White())) out += r.text;
    return out;
}

}  // namespace platform
