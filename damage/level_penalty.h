// The skill damage calculation run backwards: from an observed normal hit to the monster's defence.
#pragma once

#include "common/outcome.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace vantor {

// The texts of the eight input boxes in the window's table order, which is the order they are
// checked in: Text3 attack, Text4 item skill amplification (percent), Text6 item bonus attack,
// Text7 the skill's amplification (a factor), Text8 the skill's bonus attack, Text9 character
// level, Text10 monster level, Text1 the damage a normal hit actually did.
inline constexpr std::size_t kLevelPenaltyBoxCount = 8;

// The penalty and the monster's defence, then a pointer to the article that lists monster
// levels; or the message of the first box that is not a number, is negative, or (for the hit)
// is not above zero.
Outcome calculateLevelPenalty(std::span<const std::string_view> texts, std::string_view monsterLevelArticleAddress);

}  // namespace vantor
