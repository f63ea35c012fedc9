#pragma once
/// Rich-text markup of UI and world texts: `<color=#RRGGBB>…</color>` (also #RGB and #RRGGBBAA)
/// colours only the enclosed run, `<b>…</b>` makes it bold; tags nest. Anything that is not a
/// well-formed tag is plain text, a closing tag with nothing open is shown as written, and a
/// colour left open runs to the end of the text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool bold = false;
    bool tagged = false;  // the colour comes from a colour tag, not from the text itself
    bool operator==(const TextRun&) const = default;
};

/// Splits `text` into runs; the text's own colour and weight apply outside any tag. A tag colour
/// keeps the text's alpha as a factor, so fading a text fades its coloured runs too.
std::vector<TextRun> ParseMarkup(std::string_view text, Color base, bool baseBold = false);
/// The text without its tags.
std::string StripMarkup(std::string_view text);
/// "#RRGGBB", "#RGB", "#RRGGBBAA" (the # optional); nothing when malformed.
std::optional<Color> ParseHexColor(std::string_view hex);

}  // namespace platform
