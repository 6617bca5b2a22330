// The honor rank calculator window.
#pragma once

#include "common/form_window.h"
#include "honor/honor_rank.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace vantor {

class Messenger;

class HonorWindow final : public FormWindow {
    Q_OBJECT
public:
    // Built from the calculator's table (kHonorTable).
    HonorWindow(const WindowTable &table, Messenger &messenger);

    // Fills the two rank lists and sets up the window's honor tables.
    void loadHandler() override;

private:
    void calculate();

    Messenger &m_messenger;
    QComboBox *m_currentRank = nullptr;
    QLineEdit *m_currentPoints = nullptr;
    QComboBox *m_targetRank = nullptr;
    QPlainTextEdit *m_result = nullptr;
    HonorTables m_tables{};
};

}  // namespace vantor
