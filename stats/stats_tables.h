// The stat calculator's tables: its class chooser, and the six stat sheets of one layout with each
// class's caption, size, border and level-1 texts.
#pragma once

#include "common/character_class.h"
#include "common/window_table.h"
#include "stats/class_growth.h"

#include <memory>
#include <string_view>

namespace vantor {

// cselect2: the class frame both choosers share, under the stat calculator's caption; sizable.
extern const WindowTable kCselect2Table;

// The name of a class's sheet: statcalc1 to statcalc6.
std::string_view statSheetName(CharacterClass c);

// A sheet's table: one layout for every class, with the class's caption, size and border and
// its level-1 texts in the boxes.
std::unique_ptr<GeneratedTable> statSheetTable(CharacterClass c);

}  // namespace vantor
