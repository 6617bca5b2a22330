// The six skill sheets' tables: each class's sword and magic skills and the shared upgrade skills.
#pragma once

#include "common/window_id.h"
#include "common/window_table.h"
#include "skillcost/skill_prices.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace vantor {

// What differs between the six sheets besides their skills.
struct SheetLayout {
    WindowId window;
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

// skillcalc1 to skillcalc6.
WindowId skillSheetWindow(CharacterClass c);

// The top of each rank's label in Frame2, the same on every sheet.
extern const std::array<int, kRankCount> kFrame2LabelTops;

// "sk3(7)" for box 7 of rank row 2's sword and magic skills, "usk10(11)" for an upgrade skill.
std::string skillBoxName(int row, int box);
std::string upgradeBoxName(int row, int box);

// The sheet of a class: its rows of boxes generated from the class's skills and the shared
// upgrade skills, laid out by the class's layout.
std::unique_ptr<GeneratedTable> skillSheetTable(CharacterClass c);

}  // namespace vantor
