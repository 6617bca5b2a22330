// A skill sheet's ticks, what they cost, and the buttons that set them without calculating.
#pragma once

#include "common/outcome.h"
#include "skillcost/skill_prices.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vantor {

// The tick of every box of one class's sheet: sk1 to sk10 and usk1 to usk10, by row and box.
struct SheetTicks {
    std::array<std::vector<bool>, kRankCount> skills;
    std::array<std::vector<bool>, kRankCount> upgrades;

    // Every box of the class's sheet, unticked, as a sheet opens.
    static SheetTicks unticked(const SkillClass &skillClass);
    friend bool operator==(const SheetTicks &, const SheetTicks &) = default;
};

struct SkillCostResult {
    std::int64_t skills = 0;    // the ticked sword and magic skills
    std::int64_t upgrades = 0;  // the ticked upgrade skills
    std::int64_t total = 0;
    friend bool operator==(const SkillCostResult &, const SkillCostResult &) = default;
};

// Prices every ticked box: a sword or magic skill by the class's table, an upgrade skill by the
// rank of its row.
SkillCostResult computeSkillCost(const SkillClass &skillClass, const SheetTicks &ticks);

// The result box's three lines; a cost of 0 leaves its line ending after the colon.
Outcome skillCostText(const SkillCostResult &cost);

// The upgrade skills a sword fighter or a caster usually learns.
enum class UpgradePreset { Sword, Magic };

// Replaces the ticked upgrade skills by the preset's; the sword and magic skills stay ticked.
void applyUpgradePreset(SheetTicks &ticks, UpgradePreset preset);

// Unticks every box of the sheet.
void clearSheet(SheetTicks &ticks);

}  // namespace vantor
