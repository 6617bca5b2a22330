// The honor rank calculator's table: the two rank lists and the points box, and the result box.
#include "honor/honor_table.h"

#include <array>

namespace vantor {

namespace {

using K = ControlKind;

// clang-format off
constexpr std::array kHonorControls = {
    ControlRow{.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 3495, 1575}, .text = "입력 사항"},
    ControlRow{.kind = K::Label, .name = "Label1", .parent = "Frame1", .rect = {120, 400, 1335, 255}, .text = "현재 명예등급 : ", .buddy = "Combo1"},
    ControlRow{.kind = K::ComboBox, .name = "Combo1", .parent = "Frame1", .rect = {1560, 360, 735, 300}, .text = "1"},
    ControlRow{.kind = K::Label, .name = "Label2", .parent = "Frame1", .rect = {120, 765, 1335, 255}, .text = "현재 명예점수 : ", .buddy = "Text1"},
    ControlRow{.kind = K::TextBox, .name = "Text1", .parent = "Frame1", .rect = {1560, 720, 1575, 270}, .text = "10000"},
    ControlRow{.kind = K::Label, .name = "Label3", .parent = "Frame1", .rect = {120, 1125, 1335, 255}, .text = "목표 명예등급 : ", .buddy = "Combo2"},
    ControlRow{.kind = K::ComboBox, .name = "Combo2", .parent = "Frame1", .rect = {1560, 1080, 735, 300}, .text = "2"},

    ControlRow{.kind = K::MultiLineTextBox, .name = "Text2", .rect = {3720, 200, 3135, 2055}, .accessibleName = "계산 결과"},
    ControlRow{.kind = K::Button, .name = "Command1", .rect = {240, 1920, 1455, 375}, .text = "계산하기"},
    ControlRow{.kind = K::Button, .name = "Command2", .rect = {2040, 1920, 1455, 375}, .text = "닫기"},
};
// clang-format on

}  // namespace

// HonorWindow looks its controls up here by name (Combo1, Text1, Combo2, Text2, Command1,
// Command2) as a fixed widget class, so a renamed row or a changed kind must be matched in its
// constructor. The name "honor" also labels the catalogue entry and keys the window's messages in
// the tests. The starting texts form a valid calculation: rank 1 with 10000 points to rank 2 takes
// one unit, 100 Wexp. The extern declaration in the header gives this const external linkage;
// without it other sources could not link to it.
const WindowTable kHonorTable{
    .name = "honor",
    .caption = "명예등급 계산",
    .clientWidth = 6975,
    .clientHeight = 2430,
    .controls = kHonorControls,
};

}  // namespace vantor
