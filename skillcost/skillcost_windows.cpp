// The chooser opens a class's sheet by its name; each sheet is generated from its class's table.
#include "skillcost/skillcost_windows.h"

#include "common/class_chooser_window.h"
#include "skillcost/skill_sheet_window.h"
#include "skillcost/skillcost_tables.h"

namespace vantor {

std::vector<WindowEntry> skillCostWindows(Messenger &messenger, std::int16_t &skillClassChoice)
{
    std::vector<WindowEntry> entries{classChooserEntry(kCselectTable, &skillSheetName, skillClassChoice, messenger)};
    // Closing the menu closes every sheet with it.
    for (CharacterClass c : kAllClasses) {
        entries.push_back({
            .name = skillSheetName(c),
            .table = [c] { return HeldTable(skillSheetTable(c)); },
            .make = [c, &messenger](const WindowTable &table, Windows &) -> FormWindow * {
                return new SkillSheetWindow(table, c, messenger);
            },
            .onMenuClose = OnMenuClose::Closes,
        });
    }
    return entries;
}

}  // namespace vantor
