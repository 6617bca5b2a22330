// The window base composes its pieces: the border, keep on top, the dialog keys, the arrows
// round an option array, the Wayland wait before leaving the screen, and the placement.
#include "common/form_window.h"

#include "common/dialog_keys.h"
#include "common/keep_on_top.h"
#include "common/messenger.h"
#include "common/option_arrows.h"
#include "common/outcome.h"
#include "common/qt_text.h"
#include "common/wayland_hide.h"
#include "common/window_flags.h"
#include "common/window_placer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vantor {

namespace {

// The controls that take a tick or a selection: the check boxes and the options.
QList<QAbstractButton *> ticksOf(const Form &form)
{
    QList<QAbstractButton *> ticks;
    for (QAbstractButton *control : form.all<QAbstractButton>()) {
        if (qobject_cast<QCheckBox *>(control) != nullptr || qobject_cast<QRadioButton *>(control) != nullptr)
            ticks.append(control);
    }
    return ticks;
}

}  // namespace

FormWindow::FormWindow(const WindowTable &table)
    : QWidget(nullptr, windowFlagsFor(table.sizable)), m_hide(new WaylandHide(this)), m_form(table, this),
      m_formSize(size()), m_keys(new DialogKeys(this, ticksOf(m_form))),
      m_placer(new WindowPlacer(this, m_formSize, table.sizable))
{
    addKeepOnTopKeys(this);
    new OptionArrows(this, m_form.all<QRadioButton>());
}

void FormWindow::place(const WindowPlacement &placement)
{
    m_placer->place(placement);
}

QScrollArea *FormWindow::scrollArea() const
{
    return m_placer->scrollArea();
}

void FormWindow::putAway()
{
    m_hide->start();
}

bool FormWindow::beingPutAway() const
{
    return m_hide->waiting();
}

void FormWindow::setVisible(bool visible)
{
    const bool wasPuttingAway = m_hide->waiting();
    m_hide->stop();
    QWidget::setVisible(visible);
    if (wasPuttingAway && !visible)
        emit wentAway();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // Where the window waits for its frame, the toolkit must not hide it at once.
    if (onWayland()) {
        event->ignore();
        putAway();
    } else {
        event->accept();
    }
    emit unloadRequested();
}

void FormWindow::closeByButton()
{
    putAway();
    emit unloadRequested();
}

void FormWindow::pressOnEnter(QAbstractButton *button)
{
    m_keys->pressOnEnter(button, m_form.all<QLineEdit>());
}

void FormWindow::pressOnEnterAnywhere(QAbstractButton *button)
{
    m_keys->pressOnEnterAnywhere(button);
}

void FormWindow::closeOnEscape()
{
    m_keys->closeOnEscape();
}

void present(const Outcome &outcome, QPlainTextEdit *resultBox, Messenger &messenger)
{
    if (outcome.hasResult())
        resultBox->setPlainText(toQString(outcome.resultText()));
    else
        messenger.showMessage(outcome.shownMessage().text, outcome.shownMessage().kind);
}

}  // namespace vantor
