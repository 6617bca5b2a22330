// The six classes as option buttons, in the game's order, two rows of three.
#include "common/class_chooser_forms.h"

#include <array>
#include <cstddef>

namespace vantor {

namespace {

using K = ControlKind;

// Lays out a class chooser as a constant table and finds a class's option button in it by
// position. The order of rows is therefore part of the lookup: the frame must stay at index 0 with
// op(0) to op(5) straight after it, and further controls belong after op(5). Only op(0) starts
// checked.
constexpr std::array kControls = {
    ControlSpec{.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 4215, 1455}, .text = "직업 선택"},
    ControlSpec{.kind = K::OptionButton, .name = "op(0)", .parent = "Frame1", .rect = {240, 480, 1095, 255}, .text = "워리어", .checked = true},
    ControlSpec{.kind = K::OptionButton, .name = "op(1)", .parent = "Frame1", .rect = {1440, 480, 1095, 255}, .text = "블레이더"},
    ControlSpec{.kind = K::OptionButton, .name = "op(2)", .parent = "Frame1", .rect = {2640, 480, 1095, 255}, .text = "위저드"},
    ControlSpec{.kind = K::OptionButton, .name = "op(3)", .parent = "Frame1", .rect = {240, 960, 1095, 255}, .text = "포스 아처"},
    ControlSpec{.kind = K::OptionButton, .name = "op(4)", .parent = "Frame1", .rect = {1440, 960, 1095, 255}, .text = "포스 실더"},
    ControlSpec{.kind = K::OptionButton, .name = "op(5)", .parent = "Frame1", .rect = {2640, 960, 1455, 255}, .text = "포스 블레이더"},
    ControlSpec{.kind = K::Button, .name = "Command1", .rect = {1320, 1800, 1815, 375}, .text = "확인"},
};

}  // namespace

// A span owns nothing; it stays valid because the array it views has static storage.
const std::span<const ControlSpec> kClassChooserControls = kControls;

// The class number serves directly as the row index, since the frame in row 0 offsets numbering
// that starts at 1.
std::string_view classOptionName(CharacterClass c)
{
    // Warrior, 1, gives "op(0)" and ForceBlader, 6, gives "op(5)"; the index is unchecked, so a
    // value of 0 would name the frame.
    return kControls[static_cast<std::size_t>(c)].name;
}

}  // namespace vantor
