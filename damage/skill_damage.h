// One skill hit on a monster: raw skill damage, the level-adjusted defence, and the damages.
#pragma once

#include "common/outcome.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace vantor {

// Bonus attack + attack × (skill amplification + item amplification / 100); the same formula
// drives the penalty and rotation calculators.
double skillDamage(double attack, double skillAmplification, double itemAmplificationPercent, double skillBonusAttack);

// The texts of the ten input boxes in the window's table order, which is the order they are
// checked in: Text1 critical rate (percent), Text2 critical damage (percent), Text3 attack,
// Text4 item skill amplification (percent), Text6 item bonus attack, Text7 the skill's
// amplification (a factor), Text8 the skill's bonus attack, Text9 character level, Text10
// monster level, Text11 monster defence.
inline constexpr std::size_t kSkillDamageBoxCount = 10;

// The six result lines, or the message of the first box that is not a number.
Outcome calculateSkillDamage(std::span<const std::string_view> texts);

}  // namespace vantor
