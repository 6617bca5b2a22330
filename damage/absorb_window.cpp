// Reads the five boxes, hands them to the absorb calculation, writes its lines or shows its message.
#include "damage/absorb_window.h"

#include "common/messenger.h"
#include "common/qt_text.h"
#include "damage/damage_forms.h"
#include "damage/hp_absorb.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantor {

namespace {

// In the order the calculation checks them.
constexpr std::array<std::string_view, 5> kInputNames = {"Text1", "Text2", "Text3", "Text4", "Text6"};

}  // namespace

AbsorbWindow::AbsorbWindow(Messenger &messenger) : FormWindow(kAbsorbForm), m_messenger(messenger)
{
    for (std::size_t i = 0; i < kInputNames.size(); ++i)
        m_inputs[i] = form().get<QLineEdit>(kInputNames[i]);
    m_result = form().get<QPlainTextEdit>("Text5");
    auto *calculateButton = form().get<QPushButton>("Command1");
    connect(calculateButton, &QPushButton::clicked, this, &AbsorbWindow::calculate);
    connect(form().get<QPushButton>("Command2"), &QPushButton::clicked, this, &AbsorbWindow::closeByButton);
    pressOnEnter(calculateButton);
}

void AbsorbWindow::calculate()
{
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = toUtf8(m_inputs[i]->text());
    present(calculateHpAbsorb({texts[0], texts[1], texts[2], texts[3], texts[4]}), m_result, m_messenger);
}

}  // namespace vantor
