// The program's message box: fixed title, one button, and a copy that players can paste.
#include "common/messenger.h"

#include "common/keep_on_top.h"
#include "common/message_text.h"
#include "common/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace vantor {

namespace {

// Ctrl+C copies the whole box, wherever the focus is in it; only text that the player has
// selected with the mouse (an address, say) is copied alone.
class CopyableMessageBox : public QMessageBox {
public:
    explicit CopyableMessageBox(QWidget *parent) : QMessageBox(parent)
    {
        // A click into the text gives it the focus, and a label takes Ctrl+C even with
        // nothing selected.
        for (QLabel *label : findChildren<QLabel *>())
            label->installEventFilter(this);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            copyWholeBox();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        if (label != nullptr && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) && !label->hasSelectedText()) {
            copyWholeBox();
            return true;
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    void copyWholeBox()
    {
        QGuiApplication::clipboard()->setText(
            toQString(messageBoxCopyText(toUtf8(windowTitle()), toUtf8(text()), {kOkCaption})));
    }
};

}  // namespace

QMessageBox *createMessageBox(const QString &text, MessageKind kind, QWidget *parent)
{
    auto *box = new CopyableMessageBox(parent);
    box->setWindowTitle(toQString(kMessageTitle));
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    // On every platform, so that a player can pick out an address with the mouse.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setIcon(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(toQString(kOkCaption));
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void MessageBoxMessenger::showMessage(std::string_view text, MessageKind kind)
{
    // The window whose click shows the message is the active one at this moment.
    showBox(text, kind, QApplication::activeWindow());
}

void MessageBoxMessenger::showMessageFor(QWidget &owner, std::string_view text, MessageKind kind)
{
    showBox(text, kind, &owner);
}

void MessageBoxMessenger::showBox(std::string_view text, MessageKind kind, QWidget *owner)
{
    // As the box's parent the owner has the box open centred over it; the box still blocks
    // every window, and so must show above every one, those kept on top included.
    const QPointer<QMessageBox> box = createMessageBox(toQString(text), kind, owner);
    joinWindowsKeptOnTop(box);
    box->exec();
    // A window destroyed while its box was open has taken the box with it (and ended the box's
    // modal loop); only a box still there is deleted here, so none is deleted twice.
    delete box.data();
}

}  // namespace vantor
