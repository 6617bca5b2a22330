// The messages of the skill cost calculator's windows: the chooser's hint; the sheets show none.
#pragma once

#include "common/class_chooser_table.h"
#include "common/tests/window_messages.h"
#include "skillcost/skillcost_tables.h"

#include <array>
#include <string>

namespace vantor::testing {

inline MessagesByWindow skillCostMessages()
{
    MessagesByWindow messages;
    messages[std::string(kCselectTable.name)].add(std::array{kChooserHint}, MessageKind::Information);
    for (CharacterClass c : kAllClasses)
        messages[std::string(skillSheetName(c))];
    return messages;
}

}  // namespace vantor::testing
