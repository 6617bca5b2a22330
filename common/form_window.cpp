// Window flags, closing and the calculate-button conventions shared by all windows.
#include "common/form_window.h"

#include "common/keep_on_top.h"
#include "common/messenger.h"
#include "common/outcome.h"
#include "common/qt_text.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QWindow>

#include <optional>

namespace vantor {

namespace {

Qt::WindowFlags windowFlagsFor(const WindowTable &table)
{
    // A fixed single border: title, system menu and close box, no minimise or maximise.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (table.sizable)
        flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

// Return, or the keypad's Enter; other modifiers make it another key (the rule of Qt's dialogs).
bool isEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}

// An arrow key as an option group takes it: forward for Right and Down, back for Left and Up.
// With Alt, Ctrl or Shift it is another key, left to whoever takes it.
std::optional<bool> arrowForward(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return false;
    default:
        return std::nullopt;
    }
}

// The array a control belongs to: "op" for "op(3)"; empty for a control of no array.
QString arrayName(const QString &name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    return open > 0 && name.endsWith(QLatin1Char(')')) ? name.left(open) : QString();
}

}  // namespace

bool onWayland()
{
    // The platform plugin is "wayland", or "wayland-egl" where asked for by that name.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

FormWindow::FormWindow(const WindowTable &table)
    : QWidget(nullptr, windowFlagsFor(table)), m_form(table, this), m_formSize(size()), m_sizable(table.sizable)
{
    addKeepOnTopKeys(this);
    // Check boxes and options take some keys differently under some platform themes; the
    // window decides those keys first (eventFilter).
    for (QAbstractButton *control : m_form.all<QAbstractButton>()) {
        if (qobject_cast<QPushButton *>(control) == nullptr)
            control->installEventFilter(this);
    }
    m_frameAnswerTimer.setSingleShot(true);
    m_frameAnswerTimer.setInterval(kFrameAnswerWait);
    connect(&m_frameAnswerTimer, &QTimer::timeout, this, [this] { setVisible(false); });
}

// Debian 12's toolkit (6.4.2) Wayland client, when a window hides, destroys the window's pending
// frame callback, which its frame thread also destroys as it takes the compositor's answer to
// that frame, with no lock between the two: a window hidden at that very moment has the
// callback destroyed twice, and the program aborts. A button repaints itself as it is clicked, so a window that a click
// closes at once, the compositor quick to answer, now and then hides at that moment. On Wayland
// a window is therefore hidden only once its frame is answered: the platform delivers an
// update request no sooner.
void FormWindow::putAway()
{
    if (m_puttingAway)
        return;
    QWindow *native = windowHandle();
    if (!onWayland() || !isVisible() || native == nullptr) {
        hide();
        return;
    }
    m_puttingAway = true;
    m_awaitedNative = native;
    native->installEventFilter(this);
    native->requestUpdate();
    m_frameAnswerTimer.start();
}

void FormWindow::setVisible(bool visible)
{
    const bool wasPuttingAway = m_puttingAway;
    stopWaitingForFrame();
    QWidget::setVisible(visible);
    if (wasPuttingAway && !visible)
        emit wentAway();
}

void FormWindow::stopWaitingForFrame()
{
    m_puttingAway = false;
    m_frameAnswerTimer.stop();
    if (m_awaitedNative != nullptr)
        m_awaitedNative->removeEventFilter(this);
    m_awaitedNative = nullptr;
}

bool FormWindow::event(QEvent *event)
{
    // Nothing is drawn any more, so that no new frame is asked for while the window waits.
    if (m_puttingAway && event->type() == QEvent::UpdateRequest)
        return true;
    return QWidget::event(event);
}

void FormWindow::place(const WindowPlacement &placement)
{
    if (placement.scrolls && m_scrollArea == nullptr)
        putFormInScrollArea();
    const QSize client(placement.clientWidth, placement.clientHeight);
    if (m_sizable) {
        resize(client);
    } else if (placement.resizable) {
        // The desktop may shrink it onto its free area; at its largest the whole form shows.
        setMinimumSize(0, 0);
        setMaximumSize(placement.largestClientWidth, placement.largestClientHeight);
        resize(client);
    } else {
        setFixedSize(client);
    }
    // A window's position is that of its frame: the title bar lands where it was placed even
    // where the frame was not known in advance.
    move(placement.frame.x, placement.frame.y);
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
    for (QLineEdit *box : m_form.all<QLineEdit>())
        connect(box, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

void FormWindow::pressOnEnterAnywhere(QAbstractButton *button)
{
    m_enterButton = button;
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    // Frames and the bare window leave Enter unused, so it reaches the window.
    if (m_enterButton != nullptr && isEnter(event) && !event->isAutoRepeat()) {
        event->accept();
        m_enterButton->click();
        return;
    }
    if (m_closeOnEscape && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_awaitedNative.data()) {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        // The frame is answered: off the screen now, and nothing drawn for the request.
        setVisible(false);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Installed on the window's check boxes and options alone.
    auto *control = static_cast<QAbstractButton *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isEnter(key)) {
        // Under GNOME's theme a check box or option takes Enter as a press of its own and would
        // tick, untick or select; Enter is the window's button, or nothing, under every theme.
        // Space still ticks and selects.
        if (m_enterButton != nullptr && !key->isAutoRepeat())
            m_enterButton->click();
        return true;
    }
    auto *option = qobject_cast<QRadioButton *>(control);
    if (const std::optional<bool> forward = arrowForward(key); forward && option != nullptr)
        return stepInOptionArray(option, *forward);
    return QWidget::eventFilter(watched, event);
}

bool FormWindow::stepInOptionArray(QRadioButton *option, bool forward)
{
    // Qt moves between options by where they stand, and from the end of a row it finds no
    // option to the right; players know the order of the array, round and round.
    const QString array = arrayName(option->objectName());
    if (array.isEmpty())
        return false;
    QList<QRadioButton *> members;
    for (QRadioButton *candidate : m_form.all<QRadioButton>()) {
        if (candidate->parentWidget() == option->parentWidget() && arrayName(candidate->objectName()) == array)
            members.append(candidate);
    }
    const qsizetype count = members.size();
    const qsizetype at = members.indexOf(option);
    QRadioButton *next = members[(at + (forward ? 1 : count - 1)) % count];
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
    return true;
}

void present(const Outcome &outcome, QPlainTextEdit *resultBox, Messenger &messenger)
{
    if (outcome.hasResult())
        resultBox->setPlainText(toQString(outcome.resultText()));
    else
        messenger.showMessage(outcome.shownMessage().text, outcome.shownMessage().kind);
}

}  // namespace vantor
