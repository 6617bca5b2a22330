// The chat colour table and the three checks of a colour number.
#include "textcolor/chat_colours.h"

#include "common/number_rules.h"

#include <cassert>
#include <cstdint>

namespace vantor {

// Entries 11 to 20, 23 to 30 and 43 to 46 are black, unreadable on the black chat background;
// 48 repeats the red of 0, and 49 and 51 on the near-white of 31.
const std::array<std::string_view, kChatColourCount> kChatColourTexts = {
    "&H3303FF", "&H7affff", "&Hffff37", "&H00d021", "&H518dff", "&Hee958a", "&Habff55", "&Hff76d6",  //  0 to  7
    "&He1888b", "&Hcd82ff", "&Hff8c44", "&H000000", "&H000000", "&H000000", "&H000000", "&H000000",  //  8 to 15
    "&H000000", "&H000000", "&H000000", "&H000000", "&H000000", "&H868483", "&Hb2b0af", "&H000000",  // 16 to 23
    "&H000000", "&H000000", "&H000000", "&H000000", "&H000000", "&H000000", "&H000000", "&Hfffffb",  // 24 to 31
    "&Ha6ffd7", "&H00b2ff", "&H00ffff", "&Hf1c181", "&Hdabb48", "&Hfffb09", "&Hfc9000", "&Hedc800",  // 32 to 39
    "&H00c2ff", "&H5856ff", "&Hc1e1fe", "&H000000", "&H000000", "&H000000", "&H000000", "&H00abfd",  // 40 to 47
    "&H3303FF", "&Hfffffb", "&H6033e8", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb",  // 48 to 55
    "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb",  // 56 to 63
    "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb",  // 64 to 71
    "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb", "&Hfffffb",                          // 72 to 77
};

Rgb colourOfText(std::string_view colourText)
{
    // The same reading as a number typed after &H into any box of the suite.
    const Checked<double> number = toNumber(colourText);
    assert(number);
    const auto value = static_cast<std::uint32_t>(*number);
    return Rgb{.red = static_cast<std::uint8_t>(value & 0xFF),
               .green = static_cast<std::uint8_t>((value >> 8) & 0xFF),
               .blue = static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

ChatColours chatColourTable()
{
    ChatColours colours;
    for (std::size_t i = 0; i < kChatColourCount; ++i)
        colours[i] = colourOfText(kChatColourTexts[i]);
    return colours;
}

namespace {

std::array<FieldCheck, 3> checksOf(std::string_view colourNumber)
{
    // One box, three checks; a number beyond a double's range lies above 77.
    return {{
        {colourNumber, "색상번호는 숫자로만 입력해야 합니다."},
        {colourNumber, "색상번호가 음수가 되서는 안됩니다.", FieldRule::Negative},
        {colourNumber, "색상번호는 0~77번 까지입니다.", FieldRule::AboveLimit, kChatColourCount - 1},
    }};
}

}  // namespace

TextPreview previewText(const ChatColours &colours, std::string_view text, std::string_view colourNumber)
{
    const std::array<FieldCheck, 3> checks = checksOf(colourNumber);
    std::array<double, checks.size()> values{};
    if (auto failure = readFields(checks, values))
        return TextPreview{.refused = std::move(*failure)};

    // Between 0 and 77 a half goes to the even entry: 0.5 is entry 0, 76.5 entry 76.
    const Checked<std::int16_t> entry = roundInt16(values[0]);
    assert(entry && *entry >= 0 && static_cast<std::size_t>(*entry) < kChatColourCount);
    const auto chosen = static_cast<std::size_t>(*entry);
    return TextPreview{.entry = chosen, .colour = colours[chosen], .text = std::string(text)};
}

}  // namespace vantor
