// The six classes as option buttons, in the game's order, two rows of three.
#include "common/class_chooser_table.h"

#include <array>
#include <cstddef>

namespace vantor {

namespace {

using K = ControlKind;

// clang-format off
constexpr std::array kControls = {
    ControlRow{.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 4215, 1455}, .text = "직업 선택"},
    ControlRow{.kind = K::OptionButton, .name = "op(0)", .parent = "Frame1", .rect = {240, 480, 1095, 255}, .text = "워리어", .checked = true},
    ControlRow{.kind = K::OptionButton, .name = "op(1)", .parent = "Frame1", .rect = {1440, 480, 1095, 255}, .text = "블레이더"},
    ControlRow{.kind = K::OptionButton, .name = "op(2)", .parent = "Frame1", .rect = {2640, 480, 1095, 255}, .text = "위저드"},
    ControlRow{.kind = K::OptionButton, .name = "op(3)", .parent = "Frame1", .rect = {240, 960, 1095, 255}, .text = "포스 아처"},
    ControlRow{.kind = K::OptionButton, .name = "op(4)", .parent = "Frame1", .rect = {1440, 960, 1095, 255}, .text = "포스 실더"},
    ControlRow{.kind = K::OptionButton, .name = "op(5)", .parent = "Frame1", .rect = {2640, 960, 1455, 255}, .text = "포스 블레이더"},
    ControlRow{.kind = K::Button, .name = "Command1", .rect = {1320, 1800, 1815, 375}, .text = "확인"},
};
// clang-format on

}  // namespace

const std::span<const ControlRow> kClassChooserControls = kControls;

std::string_view classOptionName(CharacterClass c)
{
    // The frame comes first, then op(0) to op(5).
    return kControls[1 + indexOf(c)].name;
}

}  // namespace vantor
