// The calculators of one shape: input boxes, a calculate button, a result box and a close button.
#pragma once

#include "common/form_window.h"

#include <functional>
#include <span>
#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace vantor {

class Messenger;
class Outcome;

// The calculation behind the calculate button: the texts of every text box of the window, in
// the order of its table, to the whole result text or its one message.
using Calculation = std::function<Outcome(std::span<const std::string_view> texts)>;

// The controls the window wires by name.
struct CalculatorControls {
    std::string_view resultBox;
    std::string_view calculateButton;
    std::string_view closeButton;
};

class CalculatorWindow final : public FormWindow {
    Q_OBJECT
public:
    CalculatorWindow(const WindowTable &table, const CalculatorControls &controls, Calculation calculation,
                     Messenger &messenger);

private:
    void calculate();

    Calculation m_calculation;
    Messenger &m_messenger;
    QList<QLineEdit *> m_inputs;
    QPlainTextEdit *m_result = nullptr;
};

}  // namespace vantor
