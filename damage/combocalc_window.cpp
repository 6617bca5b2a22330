// Reads the twelve slots and the base inputs, runs the rotation, writes its text or shows its message;
// the picture buttons tick or untick every slot and "0" empties every slot's values.
#include "damage/combocalc_window.h"

#include "common/messenger.h"
#include "common/qt_text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

namespace vantor {

namespace {

// calculate() passes these on by position as a slot's cast time, amplification and bonus attack,
// so this order must match the slot entry in RotationTexts.
constexpr std::array<const char *, 3> kSlotFieldArrays = {"cool", "enhance", "adddam"};

// indexed("cool", 3) gives "cool(3)", the same spelling combocalcTable() builds for its rows; the
// two must change together.
std::string indexed(const char *array, std::size_t index)
{
    return std::string(array) + "(" + std::to_string(index) + ")";
}

}  // namespace

CombocalcWindow::CombocalcWindow(const WindowTable &table, Messenger &messenger)
    : FormWindow(table), m_messenger(messenger)
{
    for (std::size_t i = 0; i < kSkillSlotCount; ++i) {
        m_slots[i].ticked = form().get<QCheckBox>(indexed("sk", i));
        for (std::size_t field = 0; field < kSlotFieldArrays.size(); ++field) {
            m_slots[i].fields[field] = form().get<QLineEdit>(indexed(kSlotFieldArrays[field], i));
        }
    }
    // These names are fixed in combocalcTable(). The result box is "text1" with a small t, unlike
    // the other text boxes.
    m_attack = form().get<QLineEdit>("Text44");
    m_itemAmp = form().get<QLineEdit>("Text43");
    m_timeWindow = form().get<QLineEdit>("Text37");
    m_result = form().get<QPlainTextEdit>("text1");

    auto *calculateButton = form().get<QPushButton>("Command1");
    connect(calculateButton, &QPushButton::clicked, this, &CombocalcWindow::calculate);
    connect(form().get<QPushButton>("Command2"), &QPushButton::clicked, this, &CombocalcWindow::zeroAll);
    connect(form().get<QPushButton>("Command3"), &QPushButton::clicked, this, &CombocalcWindow::closeByButton);
    // The lambdas fix the argument. Connected directly, tickAll would receive the checked state
    // that clicked carries, which is false for a button that is not checkable.
    connect(form().get<QPushButton>("Command4"), &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(form().get<QPushButton>("Command5"), &QPushButton::clicked, this, [this] { tickAll(false); });
    pressOnEnter(calculateButton);
}

void CombocalcWindow::calculate()
{
    // The slot entries take views of these strings, so the strings live in a local that lasts
    // through simulateRotation(). A temporary would be gone before the call.
    std::array<std::array<std::string, 3>, kSkillSlotCount> fieldTexts;
    RotationTexts texts;
    for (std::size_t i = 0; i < kSkillSlotCount; ++i) {
        for (std::size_t field = 0; field < 3; ++field)
            fieldTexts[i][field] = toUtf8(m_slots[i].fields[field]->text());
        texts.skillSlots[i] = {m_slots[i].ticked->isChecked(), fieldTexts[i][0], fieldTexts[i][1], fieldTexts[i][2]};
    }
    const std::string attack = toUtf8(m_attack->text());
    const std::string itemAmp = toUtf8(m_itemAmp->text());
    const std::string timeWindow = toUtf8(m_timeWindow->text());
    texts.attack = attack;
    texts.itemAmp = itemAmp;
    texts.timeWindow = timeWindow;
    present(simulateRotation(texts), m_result, m_messenger);
}

// Changes only the check boxes; the slots' values stay, and nothing is recalculated until
// calculate() runs.
void CombocalcWindow::tickAll(bool ticked)
{
    for (const SlotControls &slot : m_slots)
        slot.ticked->setChecked(ticked);
}

// Overwrites the three boxes of each slot, ticked or not. The attack, item amplification and time
// window keep their text.
void CombocalcWindow::zeroAll()
{
    // The check boxes stay as they are.
    for (const SlotControls &slot : m_slots) {
        for (QLineEdit *field : slot.fields)
            field->setText(QStringLiteral("0"));
    }
}

}  // namespace vantor
