// Totals and presets of a skill sheet, on the ticks alone.
#include "skillcost/skill_cost.h"

#include "common/number_rules.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace vantor {

namespace {

// A preset ticks an upgrade skill in every row from its first one on.
struct PresetSkill {
    // Index into kUpgradeSkills. Because that table is sorted by first row, it is also the box's
    // place within a row.
    int box;
    int firstRow;
};

// Either preset ticks 35 boxes costing 81250050: box 0 in ten rows (16030850), two boxes from row
// 2 on (16020050 each) and three from row 7 on (11059700 each).
constexpr PresetSkill kSwordPreset[] = {{0, 0}, {4, 2}, {5, 2}, {7, 7}, {8, 7}, {10, 7}};
constexpr PresetSkill kMagicPreset[] = {{0, 0}, {5, 2}, {6, 2}, {8, 7}, {10, 7}, {11, 7}};

void untick(std::span<std::vector<bool>> rows)
{
    // Assigning the row's own size keeps its length, so the boxes still line up with the class's
    // table.
    for (std::vector<bool> &row : rows)
        row.assign(row.size(), false);
}

}  // namespace

SheetTicks SheetTicks::unticked(const SkillClass &skillClass)
{
    SheetTicks ticks;
    for (int row = 0; row < kRankCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        ticks.skills[r].assign(skillClass.rows[r].size(), false);
        ticks.upgrades[r].assign(static_cast<std::size_t>(upgradeBoxCount(row)), false);
    }
    return ticks;
}

SkillCostResult computeSkillCost(const SkillClass &skillClass, const SheetTicks &ticks)
{
    SkillCostResult cost;
    for (int row = 0; row < kRankCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const std::span<const PricedSkill> skills = skillClass.rows[r];
        // Ticks do not record their class, so a wrong pairing shows only where row lengths differ:
        // row 5 has three boxes for the warrior and four for the blader.
        assert(ticks.skills[r].size() == skills.size());
        for (std::size_t box = 0; box < skills.size(); ++box) {
            if (ticks.skills[r][box])
                cost.skills += skills[box].price;
        }
        const auto ticked = std::count(ticks.upgrades[r].begin(), ticks.upgrades[r].end(), true);
        // The row sets the price: two ticks in row 2 add 2 * 74250 = 148500.
        cost.upgrades += upgradeRowPrice(row) * static_cast<std::int64_t>(ticked);
    }
    cost.total = cost.skills + cost.upgrades;
    return cost;
}

Outcome skillCostText(const SkillCostResult &cost)
{
    // Both patterns print these whole numbers alike.
    return joinResultLines({
        {"소드, 매직스킬 비용 : ", formatNumber(static_cast<double>(cost.skills), Pattern::GroupedMillions)},
        {"업그레이드 스킬 총 비용 : ", formatNumber(static_cast<double>(cost.upgrades), Pattern::Grouped)},
        {"총합 : ", formatNumber(static_cast<double>(cost.total), Pattern::GroupedMillions)},
    });
}

void applyUpgradePreset(SheetTicks &ticks, UpgradePreset preset)
{
    // The loop below only sets ticks, so without this the other preset's boxes would stay ticked.
    untick(ticks.upgrades);
    const std::span<const PresetSkill> skills = preset == UpgradePreset::Sword ? kSwordPreset : kMagicPreset;
    for (const PresetSkill &skill : skills) {
        // A row has no box for a skill that starts later: row 1 has four boxes, so box 4 there
        // would be past the end.
        assert(skill.firstRow >= kUpgradeSkills[static_cast<std::size_t>(skill.box)].firstRow);
        for (int row = skill.firstRow; row < kRankCount; ++row)
            ticks.upgrades[static_cast<std::size_t>(row)][static_cast<std::size_t>(skill.box)] = true;
    }
}

void clearSheet(SheetTicks &ticks)
{
    untick(ticks.skills);
    untick(ticks.upgrades);
}

}  // namespace vantor
