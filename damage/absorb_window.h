// The HP absorb calculator window.
#pragma once

#include "common/form_window.h"

#include <array>

// Declares a form window whose calculate() works on five input boxes and one result box, reached
// through pointers kept as members.
class QLineEdit;
class QPlainTextEdit;

namespace vantor {

class Messenger;

class AbsorbWindow final : public FormWindow {
    Q_OBJECT
public:
    explicit AbsorbWindow(Messenger &messenger);

private:
    void calculate();

    Messenger &m_messenger;
    std::array<QLineEdit *, 5> m_inputs{};
    QPlainTextEdit *m_result = nullptr;
};

}  // namespace vantor
