// The skill cost calculator's tables: its class chooser, and the six skill sheets with each class's
// sword and magic skills and the shared upgrade skills.
#pragma once

#include "common/window_table.h"
#include "skillcost/skill_prices.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace vantor {

// cselect: the class frame both choosers share, under the skill cost calculator's caption.
extern const WindowTable kCselectTable;

// What differs between the six sheets besides their skills.
struct SheetLayout {
    std::string_view name;  // the sheet's window name
    std::string_view caption;
    int clientWidth;  // twips
    int clientHeight;
    int frame1Width;
    int frame2Left;  // Frame2, and Text1 below it
    int command5Left;
    // The top of each rank's label in Frame1; the boxes of a rank stand in lines below it.
    std::array<int, kRankCount> frame1LabelTops;
    // The one box that stands off its column, on the 포스 블레이더 sheet: its row, index and left.
    int offGridRow = -1;
    int offGridBox = -1;
    int offGridLeft = 0;
};

const SheetLayout &sheetLayout(CharacterClass c);

// The name of a class's sheet: skillcalc1 to skillcalc6.
std::string_view skillSheetName(CharacterClass c);

// The top of each rank's label in Frame2, the same on every sheet.
extern const std::array<int, kRankCount> kFrame2LabelTops;

// "sk3(7)" for box 7 of rank row 2's sword and magic skills, "usk10(11)" for an upgrade skill.
std::string skillBoxName(int row, int box);
std::string upgradeBoxName(int row, int box);

// The sheet of a class: its rows of boxes generated from the class's skills and the shared
// upgrade skills, laid out by the class's layout.
std::unique_ptr<GeneratedTable> skillSheetTable(CharacterClass c);

}  // namespace vantor
