// The chat text colour preview's table: the text and its colour number, and the preview box.
#include "textcolor/txtsm_table.h"

#include <array>

namespace vantor {

namespace {

using K = ControlKind;

// The preview box is black like the game's chat window.
constexpr Rgb kChatBackground{0, 0, 0};

// clang-format off
constexpr std::array kTxtsmControls = {
    ControlRow{.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 9015, 1095}, .text = "기본 입력 사항"},
    ControlRow{.kind = K::Label, .name = "Label1", .parent = "Frame1", .rect = {240, 400, 1095, 255}, .text = "입력할 문자 : ", .buddy = "Text1"},
    ControlRow{.kind = K::TextBox, .name = "Text1", .parent = "Frame1", .rect = {1440, 360, 7335, 270}, .text = "#*#*#*#*#*#*", .maxLength = 79},
    ControlRow{.kind = K::Label, .name = "Label2", .parent = "Frame1", .rect = {240, 765, 1095, 255}, .text = "색상 번호 : ", .buddy = "Text2"},
    ControlRow{.kind = K::TextBox, .name = "Text2", .parent = "Frame1", .rect = {1440, 720, 615, 270}, .text = "0"},

    ControlRow{.kind = K::Frame, .name = "Frame2", .rect = {120, 1320, 9015, 735}},
    ControlRow{.kind = K::Label, .name = "Label3", .parent = "Frame2", .rect = {240, 280, 1095, 255}, .text = "출력 결과 : ", .buddy = "Text3"},
    ControlRow{.kind = K::TextBox, .name = "Text3", .parent = "Frame2", .rect = {1440, 240, 7335, 270}, .backColour = kChatBackground},

    ControlRow{.kind = K::Button, .name = "Command1", .rect = {2640, 2160, 1455, 375}, .text = "출력하기"},
    ControlRow{.kind = K::Button, .name = "Command2", .rect = {5160, 2160, 1455, 375}, .text = "닫기"},
};
// clang-format on

}  // namespace

const WindowTable kTxtsmTable{
    .name = "txtsm",
    .caption = "글자색 확인",
    .clientWidth = 9255,
    .clientHeight = 2700,
    .controls = kTxtsmControls,
};

}  // namespace vantor
