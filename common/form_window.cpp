// Window flags, closing and the calculate-button conventions shared by all windows.
#include "common/form_window.h"

#include "common/messenger.h"
#include "common/outcome.h"
#include "common/qt_text.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vantor {

namespace {

Qt::WindowFlags windowFlagsFor(const FormSpec &table)
{
    // A fixed single border: title, system menu and close box, no minimise or maximise.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (table.sizable)
        flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

}  // namespace

FormWindow::FormWindow(const FormSpec &table) : QWidget(nullptr, windowFlagsFor(table)), m_form(table, this)
{
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit unloadRequested();
}

void FormWindow::closeByButton()
{
    hide();
    emit unloadRequested();
}

void FormWindow::pressOnEnter(QAbstractButton *button)
{
    for (QLineEdit *box : m_form.all<QLineEdit>())
        connect(box, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

void FormWindow::pressOnEnterAnywhere(QAbstractButton *button)
{
    m_enterButton = button;
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    // Options, check boxes and frames leave Enter unused, so it reaches the window; the keypad's
    // Enter counts too, other modifiers do not (the rule of Qt's dialogs).
    const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    if (m_enterButton != nullptr && enter && !event->isAutoRepeat()) {
        event->accept();
        m_enterButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::present(const Outcome &outcome, QPlainTextEdit *resultBox, Messenger &messenger)
{
    if (outcome.hasResult())
        resultBox->setPlainText(toQString(outcome.resultText()));
    else
        messenger.showMessage(outcome.shownMessage().text, outcome.shownMessage().kind);
}

}  // namespace vantor
