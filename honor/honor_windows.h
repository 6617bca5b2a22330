// The honor rank calculator's entry in the window catalogue.
#pragma once

#include "common/window_catalogue.h"

namespace vantor {

class Messenger;

std::vector<WindowEntry> honorWindows(Messenger &messenger);

}  // namespace vantor
