// The messages of the damage calculators' windows: their boxes' refusals, the numeric fault, and
// the rotation's own.
#pragma once

#include "common/tests/window_messages.h"
#include "damage/damage_tables.h"
#include "damage/tests/cdamage_cases.h"
#include "damage/tests/hp_absorb_cases.h"
#include "damage/tests/level_penalty_cases.h"
#include "damage/tests/rotation_cases.h"

#include <string>

namespace vantor::testing {

// Gathers, keyed by window name, the messages each damage calculator can show, drawn from the same
// case tables the tests use. The three calculators with plain boxes share one recipe, while the
// rotation window takes its list ready made.
inline MessagesByWindow damageMessages()
{
    const auto refusals = [](const auto &boxes) {
        WindowMessages messages;
        for (const InputBox &box : boxes)
            messages.add(std::array{box.message});
        // Added once after the box messages, since a value too large is reported alike whichever
        // box it came from.
        return messages.add(std::array{cdamage_cases::kNumericFault});
    };
    MessagesByWindow messages;
    messages[std::string(kCdamageTable.name)] = refusals(cdamage_cases::kBoxes);
    messages[std::string(kMPenaltyTable.name)] = refusals(level_penalty_cases::kBoxes);
    messages[std::string(kAbsorbTable.name)] = refusals(hp_absorb_cases::kBoxes);
    messages[std::string(kCombocalcName)].add(rotation_cases::kMessages);
    return messages;
}

}  // namespace vantor::testing
