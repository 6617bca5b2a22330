// The chooser opens a class's sheet by its name; the sheets stay open when the menu closes.
#include "stats/stats_windows.h"

#include "common/class_chooser_window.h"
#include "stats/stat_sheet_window.h"
#include "stats/stats_tables.h"

namespace vantor {

std::vector<WindowEntry> statWindows(Messenger &messenger, std::int16_t &statClassChoice)
{
    std::vector<WindowEntry> entries{classChooserEntry(kCselect2Table, &statSheetName, statClassChoice, messenger)};
    for (CharacterClass c : kAllClasses) {
        entries.push_back({
            .name = statSheetName(c),
            .table = [c] { return HeldTable(statSheetTable(c)); },
            .make = [c, &messenger](const WindowTable &table, Windows &) -> FormWindow * {
                return new StatSheetWindow(table, c, messenger);
            },
        });
    }
    return entries;
}

}  // namespace vantor
