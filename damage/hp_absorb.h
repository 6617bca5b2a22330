// HP given back by a hit through the items' HP absorb, under the level cap and the 5 % HP limit.
#pragma once

#include "common/outcome.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace vantor {

// The texts of the five input boxes in the window's table order, which is the order they are
// checked in: Text1 damage of the hit, Text2 the items' absorb cap, Text3 HP absorb (percent of
// the damage), Text4 character level, Text6 character HP.
inline constexpr std::size_t kHpAbsorbBoxCount = 5;

// The actual cap, the uncapped amount and the amount absorbed per monster hit; or the message of
// the first box that is not a number.
Outcome calculateHpAbsorb(std::span<const std::string_view> texts);

}  // namespace vantor
