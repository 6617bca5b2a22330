// Reads the ten boxes, hands them to the calculation, writes its six lines or shows its message.
#include "damage/cdamage_window.h"

#include "common/messenger.h"
#include "common/qt_text.h"
#include "damage/damage_forms.h"
#include "damage/skill_damage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantor {

namespace {

// In the order the calculation checks them.
constexpr std::array<std::string_view, 10> kInputNames = {"Text1", "Text2", "Text3", "Text4", "Text6",
                                                          "Text7", "Text8", "Text9", "Text10", "Text11"};

}  // namespace

// Looks the boxes up in kInputNames order, so m_inputs[4] is Text6: Text5 is skipped there because
// it is the result box.
CdamageWindow::CdamageWindow(Messenger &messenger) : FormWindow(kCdamageForm), m_messenger(messenger)
{
    for (std::size_t i = 0; i < kInputNames.size(); ++i)
        m_inputs[i] = form().get<QLineEdit>(kInputNames[i]);
    m_result = form().get<QPlainTextEdit>("Text5");
    auto *calculateButton = form().get<QPushButton>("Command1");
    connect(calculateButton, &QPushButton::clicked, this, &CdamageWindow::calculate);
    connect(form().get<QPushButton>("Command2"), &QPushButton::clicked, this, &CdamageWindow::closeByButton);
    pressOnEnter(calculateButton);
}

void CdamageWindow::calculate()
{
    // Named storage that lasts until present() has returned, so input may refer to these strings
    // without outliving them.
    std::array<std::string, 10> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = toUtf8(m_inputs[i]->text());
    // Filled by position: texts[i] comes from kInputNames[i]. Reordering the names or the fields
    // of SkillDamageTexts alone would still compile, but would hand a value to the wrong input.
    const SkillDamageTexts input{texts[0], texts[1], texts[2], texts[3], texts[4],
                                 texts[5], texts[6], texts[7], texts[8], texts[9]};
    present(calculateSkillDamage(input), m_result, m_messenger);
}

}  // namespace vantor
