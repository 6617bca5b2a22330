// HP given back by a hit through the items' HP absorb, under the level cap and the 5 % HP limit.
#pragma once

#include "common/outcome.h"

#include <string_view>

namespace vantor {

// The five input boxes' texts, in the order they are checked.
struct HpAbsorbTexts {
    std::string_view damage;          // Text1: damage of the hit
    std::string_view cap;             // Text2: the items' absorb cap
    std::string_view percent;         // Text3: HP absorb, percent of the damage
    std::string_view characterLevel;  // Text4
    std::string_view characterHp;     // Text6
};

// The actual cap, the uncapped amount and the amount absorbed per monster hit; or the message of
// the first box that is not a number.
Outcome calculateHpAbsorb(const HpAbsorbTexts &texts);

// Every message the calculation can show.
std::vector<std::string> hpAbsorbMessages();

}  // namespace vantor
