// The class choice both choosers share: a frame of six option buttons and an OK button.
#pragma once

#include "common/character_class.h"
#include "common/window_table.h"

#include <span>
#include <string_view>

namespace vantor {

// The controls of a chooser, cselect (skill cost) or cselect2 (stats): "직업 선택" with op(0) to
// op(5), op(0) selected, and "확인" below, alike in both; each chooser's folder gives its table
// its caption, size and border.
extern const std::span<const ControlRow> kClassChooserControls;

// Shown every time a chooser opens, before it is visible: choose a class, then press OK.
inline constexpr std::string_view kChooserHint = "원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.";

// The option button of a class: "op(0)" for class 1.
std::string_view classOptionName(CharacterClass c);

}  // namespace vantor
