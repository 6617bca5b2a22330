// The chat text colour preview window.
#pragma once

#include "common/form_window.h"
#include "textcolor/chat_colours.h"

class QLineEdit;

namespace vantor {

class Messenger;

class TxtsmWindow final : public FormWindow {
    Q_OBJECT
public:
    // Built from the preview's table (kTxtsmTable).
    TxtsmWindow(const WindowTable &table, Messenger &messenger);

    // Fills the window's colour table, entry 0 first.
    void loadHandler() override;

private:
    void showPreview();

    Messenger &m_messenger;
    QLineEdit *m_text = nullptr;
    QLineEdit *m_colourNumber = nullptr;
    QLineEdit *m_preview = nullptr;
    ChatColours m_colours{};
};

}  // namespace vantor
