// The damage calculators' entries in the window catalogue: absorb, cdamage, m_penalty and
// combocalc.
#pragma once

#include "common/window_catalogue.h"

#include <string_view>

namespace vantor {

class Messenger;

// Their messages go to messenger; m_penalty prints the monster level article's address under
// every result.
std::vector<WindowEntry> damageWindows(Messenger &messenger, std::string_view monsterLevelArticleAddress);

}  // namespace vantor
