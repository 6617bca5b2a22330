// Three calculators of one shape, each its table and its calculation, and the rotation window.
#include "damage/damage_windows.h"

#include "common/outcome.h"
#include "damage/calculator_window.h"
#include "damage/combocalc_window.h"
#include "damage/damage_tables.h"
#include "damage/hp_absorb.h"
#include "damage/level_penalty.h"
#include "damage/skill_damage.h"

#include <string>

namespace vantor {

std::vector<WindowEntry> damageWindows(Messenger &messenger, std::string_view monsterLevelArticleAddress)
{
    // The result box, the calculate button and the close button are named alike but for m_penalty.
    const auto calculator = [&messenger](std::string_view resultBox, Calculation calculation) {
        return [&messenger, resultBox, calculation = std::move(calculation)](const WindowTable &table, Windows &) {
            return static_cast<FormWindow *>(new CalculatorWindow(
                table, CalculatorControls{resultBox, "Command1", "Command2"}, calculation, messenger));
        };
    };
    const auto penalty = [article = std::string(monsterLevelArticleAddress)](std::span<const std::string_view> texts) {
        return calculateLevelPenalty(texts, article);
    };
    // absorb before cdamage: closing the menu closes them in this order.
    return {
        {.name = kAbsorbTable.name,
         .table = [] { return HeldTable(kAbsorbTable); },
         .make = calculator("Text5", &calculateHpAbsorb),
         .onMenuClose = OnMenuClose::Closes},
        {.name = kCdamageTable.name,
         .table = [] { return HeldTable(kCdamageTable); },
         .make = calculator("Text5", &calculateSkillDamage),
         .onMenuClose = OnMenuClose::Closes},
        {.name = kMPenaltyTable.name,
         .table = [] { return HeldTable(kMPenaltyTable); },
         .make = calculator("Text2", penalty)},
        {.name = kCombocalcName,
         .table = [] { return HeldTable(combocalcTable()); },
         .make = [&messenger](const WindowTable &table, Windows &) -> FormWindow * {
             return new CombocalcWindow(table, messenger);
         },
         // Its hundred controls take more than a frame at 60 Hz to open on a slow machine, the
         // other tools well under one (the open benchmark).
         .keptReady = true},
    };
}

}  // namespace vantor
