// The skill damage calculation run backwards: from an observed normal hit to the monster's defence.
#pragma once

#include "common/outcome.h"

#include <string_view>

namespace vantor {

// The eight input boxes' texts, in the order they are checked.
struct LevelPenaltyTexts {
    std::string_view attack;          // Text3
    std::string_view itemAmp;         // Text4, percent
    std::string_view itemBonus;       // Text6
    std::string_view skillAmp;        // Text7, a factor
    std::string_view skillBonus;      // Text8
    std::string_view characterLevel;  // Text9
    std::string_view monsterLevel;    // Text10
    std::string_view normalHit;       // Text1: the damage a normal hit actually did
};

// The penalty and the monster's defence, then a pointer to the article that lists monster
// levels; or the message of the first box that is not a number, is negative, or (for the hit)
// is not above zero.
Outcome calculateLevelPenalty(const LevelPenaltyTexts &texts, std::string_view monsterLevelArticleAddress);

// Every message the calculation can show.
std::vector<std::string> levelPenaltyMessages();

}  // namespace vantor
