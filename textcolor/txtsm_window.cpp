// Shows the typed text in the chosen chat colour, bold, on the preview box's black.
#include "textcolor/txtsm_window.h"

#include "common/messenger.h"
#include "common/qt_text.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace vantor {

TxtsmWindow::TxtsmWindow(const WindowTable &table, Messenger &messenger) : FormWindow(table), m_messenger(messenger)
{
    // The names are those in kTxtsmTable; a control renamed there must be renamed here too.
    m_text = form().get<QLineEdit>("Text1");
    m_colourNumber = form().get<QLineEdit>("Text2");
    m_preview = form().get<QLineEdit>("Text3");
    auto *showButton = form().get<QPushButton>("Command1");
    connect(showButton, &QPushButton::clicked, this, &TxtsmWindow::showPreview);
    connect(form().get<QPushButton>("Command2"), &QPushButton::clicked, this, &TxtsmWindow::closeByButton);
    pressOnEnter(showButton);
}

// Has to run before the first press of the show button, which reads its colours from this table.
void TxtsmWindow::loadHandler()
{
    m_colours = chatColourTable();
}

void TxtsmWindow::showPreview()
{
    // previewText takes views, so these copies must stay alive during the call.
    const std::string text = toUtf8(m_text->text());
    const std::string colourNumber = toUtf8(m_colourNumber->text());
    const TextPreview preview = previewText(m_colours, text, colourNumber);
    if (preview.refused) {
        const Message &message = preview.refused->shownMessage();
        m_messenger.showMessage(message.text, message.kind);
        // Leaves before the preview is touched, so the last one shown keeps its text, colour and
        // font.
        return;
    }
    // Colour, bold font and text change together; the black background stays.
    QPalette palette = m_preview->palette();
    // Only the text role of the copied palette changes, which keeps the box's background.
    palette.setColor(QPalette::Text, QColor(preview.colour.red, preview.colour.green, preview.colour.blue));
    m_preview->setPalette(palette);
    // Changing a copy of the current font keeps its family and size.
    QFont font = m_preview->font();
    font.setBold(true);
    m_preview->setFont(font);
    m_preview->setText(toQString(preview.text));
}

}  // namespace vantor
