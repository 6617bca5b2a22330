// The six stat sheets' tables: one layout, each class's caption, size, border and level-1 texts.
#pragma once

#include "common/character_class.h"
#include "common/window_id.h"
#include "common/window_table.h"
#include "stats/class_growth.h"

#include <memory>
#include <string_view>

namespace vantor {

// statcalc1 to statcalc6.
WindowId statSheetWindow(CharacterClass c);

// A sheet's table: one layout for every class, with the class's caption, size and border and
// its level-1 texts in the boxes.
std::unique_ptr<GeneratedTable> statSheetTable(CharacterClass c);

}  // namespace vantor
