// The chat text colour preview's entry in the window catalogue.
#pragma once

#include "common/window_catalogue.h"

namespace vantor {

class Messenger;

std::vector<WindowEntry> textColourWindows(Messenger &messenger);

}  // namespace vantor
