// The program's message box: fixed title, one button, and a copy that players can paste.
#include "common/messenger.h"

#include "common/message_text.h"
#include "common/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace vantor {

namespace {

class CopyableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(toQString(messageBoxCopyText(
                toUtf8(windowTitle()), toUtf8(text()), {kOkCaption})));
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

}  // namespace

QMessageBox *createMessageBox(const QString &text, MessageKind kind, QWidget *parent)
{
    auto *box = new CopyableMessageBox(parent);
    box->setWindowTitle(toQString(kMessageTitle));
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(toQString(kOkCaption));
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void MessageBoxMessenger::showMessage(std::string_view text, MessageKind kind)
{
    // Owned by the application, not by a window: the window may be closed behind it.
    const std::unique_ptr<QMessageBox> box(createMessageBox(toQString(text), kind));
    box->exec();
}

}  // namespace vantor
