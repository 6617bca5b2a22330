// Reads the boxes, hands their texts to the calculation, writes its lines or shows its message.
#include "damage/calculator_window.h"

#include "common/messenger.h"
#include "common/outcome.h"
#include "common/qt_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace vantor {

CalculatorWindow::CalculatorWindow(const WindowTable &table, const CalculatorControls &controls,
                                   Calculation calculation, Messenger &messenger)
    : FormWindow(table), m_calculation(std::move(calculation)), m_messenger(messenger)
{
    // The calculation takes the boxes in the table's order, which is the order it checks them in.
    m_inputs = form().all<QLineEdit>();
    m_result = form().get<QPlainTextEdit>(controls.resultBox);
    auto *calculateButton = form().get<QPushButton>(controls.calculateButton);
    connect(calculateButton, &QPushButton::clicked, this, &CalculatorWindow::calculate);
    connect(form().get<QPushButton>(controls.closeButton), &QPushButton::clicked, this,
            &CalculatorWindow::closeByButton);
    pressOnEnter(calculateButton);
}

void CalculatorWindow::calculate()
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(m_inputs.size()));
    for (const QLineEdit *box : m_inputs)
        texts.push_back(toUtf8(box->text()));
    // The views point into texts, so they are taken only once it is full: a vector that grew
    // afterwards could move its strings and leave the views dangling.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    present(m_calculation(views), m_result, m_messenger);
}

}  // namespace vantor
