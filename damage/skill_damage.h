// One skill hit on a monster: raw skill damage, the level-adjusted defence, and the damages.
#pragma once

#include "common/outcome.h"

#include <array>
#include <string_view>

namespace vantor {

// Bonus attack + attack × (skill amplification + item amplification / 100); the same formula
// drives the penalty and rotation calculators.
double skillDamage(double attack, double skillAmplification, double itemAmplificationPercent,
                   double skillBonusAttack);

// The ten input boxes' texts, in the order they are checked.
struct SkillDamageTexts {
    std::string_view critRate;        // Text1, percent
    std::string_view critDamage;      // Text2, percent
    std::string_view attack;          // Text3
    std::string_view itemAmp;         // Text4, percent
    std::string_view itemBonus;       // Text6
    std::string_view skillAmp;        // Text7, a factor
    std::string_view skillBonus;      // Text8
    std::string_view characterLevel;  // Text9
    std::string_view monsterLevel;    // Text10
    std::string_view monsterDefence;  // Text11
};

// The six result lines, or the message of the first box that is not a number.
Outcome calculateSkillDamage(const SkillDamageTexts &texts);

// Every message the calculation can show.
std::vector<std::string> skillDamageMessages();

}  // namespace vantor
