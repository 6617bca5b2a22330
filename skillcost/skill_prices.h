// What each class's sword and magic skills and the shared upgrade skills cost to learn.
#pragma once

#include "common/character_class.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantor {

// The ten skill ranks, from 초보자 to 트랜센더: row r of a sheet (sk1, usk1 for r = 0) holds
// the skills of rank r + 1.
inline constexpr int kRankCount = 10;
extern const std::array<std::string_view, kRankCount> kRankNames;

struct PricedSkill {
    std::string_view caption;  // the skill's name as its box shows it, misspellings included
    std::int32_t price;
};

// One class's sword and magic skills, by rank row, each row in the order of its boxes.
struct SkillClass {
    CharacterClass characterClass;
    std::string_view name;  // "워리어"
    std::array<std::span<const PricedSkill>, kRankCount> rows;
};

// 워리어, 블레이더, 위저드, 포스 아처, 포스 실더, 포스 블레이더.
extern const std::array<SkillClass, 6> kSkillClasses;

const SkillClass &skillClass(CharacterClass c);

// An upgrade skill: every class learns it, from its first rank up to 트랜센더, at a price set by
// the rank alone.
struct UpgradeSkill {
    std::string_view caption;
    int firstRow;  // the first rank row that offers it, 0 for 초보자
};

// In the order of their boxes; a row's boxes are the skills it offers, so row r has the first
// upgradeBoxCount(r) of them.
extern const std::array<UpgradeSkill, 12> kUpgradeSkills;

int upgradeBoxCount(int row);

// What one upgrade skill costs at the rank of that row, whichever skill and class it is.
std::int32_t upgradeRowPrice(int row);

}  // namespace vantor
