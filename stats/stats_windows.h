// The stat calculator's entries in the window catalogue: cselect2 and the six stat sheets.
#pragma once

#include "common/window_catalogue.h"

#include <cstdint>

namespace vantor {

class Messenger;

// Their messages go to messenger; cselect2 records the class chosen last in statClassChoice.
std::vector<WindowEntry> statWindows(Messenger &messenger, std::int16_t &statClassChoice);

}  // namespace vantor
