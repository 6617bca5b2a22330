// The messages of the stat calculator's windows: the chooser's hint, and a sheet's refusal of a
// value below zero in any of its boxes.
#pragma once

#include "common/class_chooser_table.h"
#include "common/tests/window_messages.h"
#include "stats/stat_sheet.h"
#include "stats/stats_tables.h"

#include <array>
#include <string>

namespace vantor::testing {

inline MessagesByWindow statMessages()
{
    MessagesByWindow messages;
    messages[std::string(kCselect2Table.name)].add(std::array{kChooserHint}, MessageKind::Information);
    for (CharacterClass c : kAllClasses) {
        WindowMessages &sheet = messages[std::string(statSheetName(c))];
        for (std::size_t box = 0; box < kSheetBoxCount; ++box)
            sheet.add(std::array{belowZeroMessage(static_cast<SheetBox>(box))});
    }
    return messages;
}

}  // namespace vantor::testing
