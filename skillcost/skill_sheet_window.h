// A class's skill sheet: tick skills, read what they cost to learn.
#pragma once

#include "common/form_window.h"
#include "skillcost/skill_cost.h"

#include <array>
#include <vector>

class QCheckBox;
class QPlainTextEdit;

namespace vantor {

class Messenger;

class SkillSheetWindow final : public FormWindow {
    Q_OBJECT
public:
    // The sheet of class 1 (워리어, skillcalc1) to 6 (포스 블레이더, skillcalc6), built from
    // the class's table (skillSheetTable).
    SkillSheetWindow(const WindowTable &table, CharacterClass c, Messenger &messenger);

private:
    // The boxes' ticks as the model holds them, and back.
    SheetTicks ticks() const;
    void showTicks(const SheetTicks &ticks);
    void changeTicks(void (*change)(SheetTicks &));
    void calculate();

    const SkillClass &m_class;
    Messenger &m_messenger;
    std::array<std::vector<QCheckBox *>, kRankCount> m_skillBoxes;
    std::array<std::vector<QCheckBox *>, kRankCount> m_upgradeBoxes;
    QPlainTextEdit *m_result = nullptr;
};

}  // namespace vantor
