// Window tables of the stat calculator: the class chooser and the six stat sheets.
#pragma once

#include "common/form.h"
#include "common/window_id.h"
#include "stats/class_growth.h"

#include <memory>
#include <string_view>

namespace vantor::stats {

extern const FormSpec kCselect2Form;

// The chooser's option buttons op(0) to op(5), one per class (class = index + 1).
std::string_view classOptionName(CharacterClass c);

// Shown every time the chooser opens: choose a class, then press OK.
inline constexpr std::string_view kChooserHint = "원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.";

// statcalc1 to statcalc6.
WindowId sheetWindow(CharacterClass c);

// A sheet's table: one layout for every class, with the class's caption, size and border and
// its level-1 texts in the boxes.
std::unique_ptr<FormTable> statSheetTable(CharacterClass c);

}  // namespace vantor::stats
