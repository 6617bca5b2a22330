// Window tables of the stat calculator: the class chooser and the six stat sheets.
#pragma once

#include "common/character_class.h"
#include "common/form.h"
#include "common/window_id.h"
#include "stats/class_growth.h"

#include <memory>
#include <string_view>

namespace vantor::stats {

// statcalc1 to statcalc6.
WindowId sheetWindow(CharacterClass c);

// A sheet's table: one layout for every class, with the class's caption, size and border and
// its level-1 texts in the boxes.
std::unique_ptr<FormTable> statSheetTable(CharacterClass c);

}  // namespace vantor::stats
