// The skill cost calculator's entries in the window catalogue: cselect and the six skill sheets.
#pragma once

#include "common/window_catalogue.h"

#include <cstdint>

namespace vantor {

class Messenger;

// Their messages go to messenger; cselect records the class chosen last in skillClassChoice.
std::vector<WindowEntry> skillCostWindows(Messenger &messenger, std::int16_t &skillClassChoice);

}  // namespace vantor
