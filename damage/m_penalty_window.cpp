// Reads the eight boxes, hands them to the penalty calculation, writes its lines or shows its message.
#include "damage/m_penalty_window.h"

#include "common/messenger.h"
#include "common/qt_text.h"
#include "damage/damage_forms.h"
#include "damage/level_penalty.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantor {

namespace {

// In the order the calculation checks them.
constexpr std::array<std::string_view, 8> kInputNames = {"Text3", "Text4", "Text6", "Text7",
                                                         "Text8", "Text9", "Text10", "Text1"};

}  // namespace

// The article address is copied into a std::string, so the caller's view need not outlive the
// window, while the messenger is kept by reference and must.
MPenaltyWindow::MPenaltyWindow(Messenger &messenger, std::string_view monsterLevelArticleAddress)
    : FormWindow(kMPenaltyForm), m_messenger(messenger), m_articleAddress(monsterLevelArticleAddress)
{
    // Position i in kInputNames becomes position i in m_inputs, and calculate() reads the boxes
    // back by that position alone.
    for (std::size_t i = 0; i < kInputNames.size(); ++i)
        m_inputs[i] = form().get<QLineEdit>(kInputNames[i]);
    m_result = form().get<QPlainTextEdit>("Text2");
    auto *calculateButton = form().get<QPushButton>("Command1");
    connect(calculateButton, &QPushButton::clicked, this, &MPenaltyWindow::calculate);
    connect(form().get<QPushButton>("Command2"), &QPushButton::clicked, this, &MPenaltyWindow::closeByButton);
    pressOnEnter(calculateButton);
}

void MPenaltyWindow::calculate()
{
    // The UTF-8 strings live in this array until present() has returned, so input may refer to
    // them.
    std::array<std::string, 8> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = toUtf8(m_inputs[i]->text());
    // Filled by position: texts[0] is Text3 and texts[7] is Text1. Reordering kInputNames or the
    // fields of LevelPenaltyTexts alone would swap values without a compile error.
    const LevelPenaltyTexts input{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7]};
    present(calculateLevelPenalty(input, m_articleAddress), m_result, m_messenger);
}

}  // namespace vantor
