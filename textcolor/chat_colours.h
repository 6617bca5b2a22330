// The game's 78 numbered chat text colours and the preview of a line of text in one of them.
#pragma once

#include "common/outcome.h"
#include "common/window_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

inline constexpr std::size_t kChatColourCount = 78;

// The colours as the game writes them, entry 0 first: "&H" and six hexadecimal digits.
extern const std::array<std::string_view, kChatColourCount> kChatColourTexts;

// A colour text read as a hexadecimal number, its lowest byte red, then green, then blue:
// "&H3303FF" is red 255, green 3, blue 51.
Rgb colourOfText(std::string_view colourText);

using ChatColours = std::array<Rgb, kChatColourCount>;

// Every colour text read, in entry order: what the preview window holds while it is open.
ChatColours chatColourTable();

// What the show button does: the text in the chosen entry's colour, or the message that
// refuses the colour number.
struct TextPreview {
    std::optional<Outcome> refused;
    std::size_t entry = 0;  // when not refused: the entry chosen
    Rgb colour;             // its colour
    std::string text;       // when not refused: the text to show, unchanged
};

TextPreview previewText(const ChatColours &colours, std::string_view text, std::string_view colourNumber);

}  // namespace vantor
