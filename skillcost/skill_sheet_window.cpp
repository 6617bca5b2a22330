// Binds a sheet's boxes by their array names and hands their ticks to the model on every button.
#include "skillcost/skill_sheet_window.h"

#include "skillcost/skillcost_tables.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantor {

namespace {

// The boxes' ticks, row by row, and back.
using Boxes = std::array<std::vector<QCheckBox *>, kRankCount>;
using Ticks = std::array<std::vector<bool>, kRankCount>;

// Writes by index and never resizes, so each row of ticks must already hold at least as many
// entries as there are boxes in that row.
void readTicks(const Boxes &boxes, Ticks &ticks)
{
    for (std::size_t row = 0; row < boxes.size(); ++row) {
        for (std::size_t box = 0; box < boxes[row].size(); ++box)
            ticks[row][box] = boxes[row][box]->isChecked();
    }
}

// Goes by the boxes' shape, as readTicks does: a row of ticks shorter than its row of boxes would
// be read past its end.
void writeTicks(const Boxes &boxes, const Ticks &ticks)
{
    for (std::size_t row = 0; row < boxes.size(); ++row) {
        for (std::size_t box = 0; box < boxes[row].size(); ++box)
            boxes[row][box]->setChecked(ticks[row][box]);
    }
}

}  // namespace

// The table and c must belong to the same class: the form comes from the table, while the names
// looked up in it are counted from c's skills.
SkillSheetWindow::SkillSheetWindow(const WindowTable &table, CharacterClass c, Messenger &messenger)
    : FormWindow(table), m_class(skillClass(c)), m_messenger(messenger)
{
    // Used for its row sizes alone, so the box arrays match the shape that ticks() builds later.
    const SheetTicks shape = SheetTicks::unticked(m_class);
    for (int row = 0; row < kRankCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Rows count from 0 here but from 1 in the names, boxes from 0 in both: row 2, box 7 is
        // "sk3(7)".
        for (std::size_t box = 0; box < shape.skills[r].size(); ++box)
            m_skillBoxes[r].push_back(form().get<QCheckBox>(skillBoxName(row, static_cast<int>(box))));
        for (std::size_t box = 0; box < shape.upgrades[r].size(); ++box)
            m_upgradeBoxes[r].push_back(form().get<QCheckBox>(upgradeBoxName(row, static_cast<int>(box))));
    }
    m_result = form().get<QPlainTextEdit>("Text1");

    auto *calculateButton = form().get<QPushButton>("Command1");
    connect(calculateButton, &QPushButton::clicked, this, &SkillSheetWindow::calculate);
    // The sheet has no text box; Enter on a ticked or unticked box calculates, Space ticks.
    pressOnEnterAnywhere(calculateButton);
    connect(form().get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { changeTicks([](SheetTicks &ticks) { applyUpgradePreset(ticks, UpgradePreset::Sword); }); });
    connect(form().get<QPushButton>("Command3"), &QPushButton::clicked, this,
            [this] { changeTicks([](SheetTicks &ticks) { applyUpgradePreset(ticks, UpgradePreset::Magic); }); });
    connect(form().get<QPushButton>("Command4"), &QPushButton::clicked, this, &SkillSheetWindow::closeByButton);
    connect(form().get<QPushButton>("Command5"), &QPushButton::clicked, this, [this] { changeTicks(&clearSheet); });
}

SheetTicks SkillSheetWindow::ticks() const
{
    // Sized before reading, because readTicks fills existing entries only. The check boxes
    // themselves hold the sheet's state; no copy is kept between clicks.
    SheetTicks ticks = SheetTicks::unticked(m_class);
    readTicks(m_skillBoxes, ticks.skills);
    readTicks(m_upgradeBoxes, ticks.upgrades);
    return ticks;
}

void SkillSheetWindow::showTicks(const SheetTicks &ticks)
{
    writeTicks(m_skillBoxes, ticks.skills);
    writeTicks(m_upgradeBoxes, ticks.upgrades);
}

// Reads every box into a copy, lets change edit it, then writes every box back. The change must
// keep the row sizes, since showTicks indexes by box. A plain function pointer suffices because
// the lambdas passed in capture nothing.
void SkillSheetWindow::changeTicks(void (*change)(SheetTicks &))
{
    // The result box keeps the last total until the next calculation.
    SheetTicks changed = ticks();
    change(changed);
    showTicks(changed);
}

void SkillSheetWindow::calculate()
{
    present(skillCostText(computeSkillCost(m_class, ticks())), m_result, m_messenger);
}

}  // namespace vantor
