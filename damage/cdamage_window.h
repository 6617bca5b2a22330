// The skill damage calculator window.
#pragma once

#include "common/form_window.h"

#include <array>

// Declares a form window whose calculate() works on ten input boxes and one result box, reached
// through pointers kept as members.
class QLineEdit;
class QPlainTextEdit;

namespace vantor {

class Messenger;

class CdamageWindow final : public FormWindow {
    Q_OBJECT
public:
    explicit CdamageWindow(Messenger &messenger);

private:
    void calculate();

    Messenger &m_messenger;
    std::array<QLineEdit *, 10> m_inputs{};
    QPlainTextEdit *m_result = nullptr;
};

}  // namespace vantor
