// Window flags, closing and the calculate-button conventions shared by all windows.
#include "common/form_window.h"

#include "common/keep_on_top.h"
#include "common/messenger.h"
#include "common/outcome.h"
#include "common/qt_text.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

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

FormWindow::FormWindow(const FormSpec &table)
    : QWidget(nullptr, windowFlagsFor(table)), m_form(table, this), m_formSize(size()), m_sizable(table.sizable)
{
    addKeepOnTopKeys(this);
}

void FormWindow::setClientSize(const QSize &size)
{
    const bool shrinks = size.width() < m_formSize.width() || size.height() < m_formSize.height();
    if (shrinks && m_scrollArea == nullptr)
        putFormInScrollArea();
    // Larger only by the room of a scroll bar, and only with one.
    const QSize client = m_scrollArea == nullptr ? m_formSize : size;
    if (m_sizable)
        resize(client);
    else
        setFixedSize(client);
}

void FormWindow::putFormInScrollArea()
{
    // The controls move into a page of the table's size, unchanged among themselves: same
    // places, stacking and tab order (moving a widget within its window keeps its place in
    // the focus chain).
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("formScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Tab moves between the controls, and the area scrolls to the one that takes the focus.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("formPage"));
    page->setFixedSize(m_formSize);
    m_scrollArea->setWidget(page);
    for (QWidget *control : controls) {
        const bool hidden = control->isHidden();
        control->setParent(page);
        control->setHidden(hidden);
    }
    m_scrollArea->setGeometry(rect());
    m_scrollArea->show();
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    if (m_scrollArea != nullptr)
        m_scrollArea->resize(size());
    QWidget::resizeEvent(event);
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
