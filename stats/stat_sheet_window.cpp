// The sheet model owns the texts and runs the rules; the window only carries the player's
// edits in and the model's texts out.
#include "stats/stat_sheet_window.h"

#include "common/messenger.h"
#include "common/qt_text.h"
#include "stats/stats_tables.h"

#include <QLineEdit>
#include <QPushButton>

namespace vantor {

StatSheetWindow::StatSheetWindow(const WindowTable &table, CharacterClass c, Messenger &messenger)
    : FormWindow(table), m_messenger(messenger),
      // The model starts from the same level-1 texts the boxes were built with, which is all
      // that loading the window has to read.
      m_sheet(
          c, [this](std::string_view text) { m_messenger.showMessage(text, MessageKind::Error); },
          [this](SheetBox box, const std::string &text) { showInBox(box, text); })
{
    for (std::size_t i = 0; i < kSheetBoxCount; ++i) {
        const auto box = static_cast<SheetBox>(i);
        QLineEdit *edit = form().get<QLineEdit>(boxName(box));
        m_boxes[i] = edit;
        // textEdited comes only from the player (keys, paste, undo), never from setText, so
        // the model's own writes cannot come back into it. The text is read from the box, not
        // the signal, which may carry a text the model has since rewritten.
        connect(edit, &QLineEdit::textEdited, this, [this, box, edit] { m_sheet.setText(box, toUtf8(edit->text())); });
    }
    for (const StepButton &button : kStepButtons) {
        connect(form().get<QPushButton>(button.name), &QPushButton::clicked, this,
                [this, &button] { m_sheet.step(button.box, button.direction); });
    }
}

void StatSheetWindow::showInBox(SheetBox box, const std::string &text)
{
    QLineEdit *edit = m_boxes[indexOf(box)];
    const QString shown = toQString(text);
    // The box the player is typing in already shows the text: setting it again would move the
    // cursor to the end.
    if (edit->text() != shown)
        edit->setText(shown);
}

}  // namespace vantor
