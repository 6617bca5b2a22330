// One filter on the window, for the keys no control takes, and on its check boxes and options,
// for Enter before they see it.
#include "common/dialog_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace vantor {

namespace {

// Return, or the keypad's Enter; other modifiers make it another key (the rule of Qt's dialogs).
bool isEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}

}  // namespace

DialogKeys::DialogKeys(QWidget *window, const QList<QAbstractButton *> &ticks) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
    for (QAbstractButton *tick : ticks)
        tick->installEventFilter(this);
}

void DialogKeys::pressOnEnter(QAbstractButton *button, const QList<QLineEdit *> &boxes)
{
    for (QLineEdit *box : boxes)
        connect(box, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

bool DialogKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched != m_window) {
        // A check box or an option: Enter is the window's button, or nothing, under every theme.
        // Space still ticks and selects.
        if (!isEnter(key))
            return false;
        if (m_enterButton != nullptr && !key->isAutoRepeat())
            m_enterButton->click();
        return true;
    }
    // Frames and the bare window leave Enter unused, so it reaches the window.
    if (m_enterButton != nullptr && isEnter(key) && !key->isAutoRepeat()) {
        key->accept();
        m_enterButton->click();
        return true;
    }
    if (m_closeOnEscape && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        key->accept();
        m_window->close();
        return true;
    }
    return false;
}

}  // namespace vantor
