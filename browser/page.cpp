// The page's services for the program, through the browser's own interfaces.
#include "browser/page.h"

#include "common/qt_text.h"
#include "shell/link_launch.h"
#include "shell/suite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>

namespace vantor::browser {

void TabLinkOpener::open(std::string_view address, std::function<void()> failed)
{
    if (!isWebAddress(address)) {
        failed();
        return;
    }
    // A tab of its own, which must not reach back into the program's page: its opener is cut
    // off. The browser opens none (and says null) where it blocks pop-ups.
    using emscripten::val;
    val tab = val::global("window").call<val>("open", std::string(address), std::string("_blank"));
    if (tab.isNull() || tab.isUndefined()) {
        failed();
        return;
    }
    tab.set("opener", val::null());
}

PageWindowKeeper::PageWindowKeeper()
{
    qApp->installEventFilter(this);
    // A page made smaller (the browser's window, a phone turned) keeps every title bar on it.
    connect(QGuiApplication::primaryScreen(), &QScreen::availableGeometryChanged, this, [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                keepOnThePage(*window);
        }
    });
}

bool PageWindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWidget *>(watched);
    if (window == nullptr || !window->isWindow() || (window->windowType() & Qt::Popup) == Qt::Popup)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // The page's platform shows every window but a dialog full screen, without its title
        // bar and close box. The program asks for no window full screen: each keeps its size,
        // its place and its frame, as on a desktop.
        if (window->windowState() & Qt::WindowFullScreen)
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        break;
    case QEvent::Close:
        // The page's title bars close their window directly, past the box that blocks it.
        if (QWidget *modal = QApplication::activeModalWidget();
            modal != nullptr && modal != window && !modal->isAncestorOf(window)) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::Show:
        // Once the window stands where the platform puts it: its frame is known only then, and
        // the platform moves it by that frame itself.
        QTimer::singleShot(0, window, [window] { keepOnThePage(*window); });
        toFront(window);
        break;
    case QEvent::WindowActivate:
        toFront(window);
        break;
    case QEvent::Hide:
        // A desktop gives the keys to the window that was in front before; the page's
        // platform gives them to none.
        m_stack.removeAll(window);
        if (QWidget *next = front(), *modal = QApplication::activeModalWidget();
            next != nullptr && (modal == nullptr || modal == window)) {
            next->raise();
            next->activateWindow();
        }
        break;
    default:
        break;
    }
    return false;
}

void PageWindowKeeper::keepOnThePage(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect page = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    // A message box stands centred over the window it belongs to, as on a desktop.
    if (const QWidget *parent = window.parentWidget(); parent != nullptr && qobject_cast<QDialog *>(&window))
        frame.moveCenter(parent->window()->frameGeometry().center());
    // Title bar first: a window larger than the page keeps its top left corner on it.
    const int x = std::max(page.left(), std::min(frame.left(), page.right() + 1 - frame.width()));
    const int y = std::max(page.top(), std::min(frame.top(), page.bottom() + 1 - frame.height()));
    const QPoint corner = window.frameGeometry().topLeft();
    if (x != corner.x() || y != corner.y())
        window.move(window.pos() + QPoint(x - corner.x(), y - corner.y()));
}

void PageWindowKeeper::toFront(QWidget *window)
{
    m_stack.removeAll(window);
    m_stack.append(window);
}

QWidget *PageWindowKeeper::front() const
{
    // Message boxes aside, and those gone since.
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
        if (!it->isNull() && qobject_cast<QMessageBox *>(it->data()) == nullptr && (*it)->isVisible())
            return it->data();
    }
    return nullptr;
}

PageMessenger::PageMessenger(const PageWindowKeeper &keeper) : m_keeper(keeper) {}

void PageMessenger::showMessage(std::string_view text, MessageKind kind)
{
    m_pending.push_back({std::string(text), kind});
    scheduleNext();
}

void PageMessenger::scheduleNext()
{
    if (!m_scheduled && m_shown.isNull() && !m_pending.empty()) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &PageMessenger::showNext);
    }
}

void PageMessenger::showNext()
{
    m_scheduled = false;
    if (!m_shown.isNull() || m_pending.empty())
        return;
    const Pending next = m_pending.front();
    m_pending.pop_front();
    // Over the window in front: the one the click went to, or the one it opened.
    const QPointer<QWidget> over = m_keeper.front();
    QMessageBox *box = createMessageBox(toQString(next.text), next.kind, over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_shown = box;
    // Closed by the player, or gone with its window: the next message, if any, comes then.
    const auto gone = [this, box] {
        if (m_shown == box) {
            m_shown = nullptr;
            scheduleNext();
        }
    };
    connect(box, &QDialog::finished, this, gone);
    connect(box, &QObject::destroyed, this, gone);
    box->show();
}

void endProgram()
{
    EM_ASM({
        if (Module.vantorEnded)
            Module.vantorEnded();
    });
    vantor::endProgram();
}

bool windowAt(int x, int y)
{
    // As the page's platform finds the window under the pointer: within 5 pixels of its frame.
    const QPoint point(x, y);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->frameGeometry().adjusted(-5, -5, 5, 5).contains(point))
            return true;
    }
    return false;
}

namespace {

QJsonArray rectOf(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QJsonObject controlOf(QWidget *control)
{
    QJsonObject entry{{"name", control->objectName()},
                      {"kind", QString::fromLatin1(control->metaObject()->className())},
                      {"rect", rectOf(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()))},
                      {"visible", control->isVisibleTo(control->window())},
                      {"enabled", control->isEnabled()},
                      {"focused", control->hasFocus()}};
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        entry["text"] = button->text();
        entry["checked"] = button->isChecked();
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        entry["text"] = edit->text();
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
        entry["text"] = box->toPlainText();
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        entry["text"] = label->text();
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        entry["text"] = combo->currentText();
    }
    return entry;
}

}  // namespace

std::string windowsOnThePage()
{
    if (qEnvironmentVariableIsEmpty("VANTOR_PAGE_PROBE"))
        return "[]";
    QJsonArray windows;
    // In the order they were made; the one in front is the active one.
    for (QWindow *native : QGuiApplication::topLevelWindows()) {
        QWidget *window = QWidget::find(native->winId());
        if (window == nullptr || !window->isVisible())
            continue;
        QJsonArray controls;
        const bool isMessage = qobject_cast<QMessageBox *>(window) != nullptr;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            const bool named
                = !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"));
            const bool ofMessage = isMessage
                && (qobject_cast<QAbstractButton *>(control) != nullptr || qobject_cast<QLabel *>(control) != nullptr);
            if (named || ofMessage)
                controls.append(controlOf(control));
        }
        windows.append(QJsonObject{
            {"name", window->objectName()},
            {"title", window->windowTitle()},
            {"kind", QString::fromLatin1(window->metaObject()->className())},
            {"frame", rectOf(window->frameGeometry())},
            {"client", rectOf(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()))},
            {"active", window->isActiveWindow()},
            {"font", QFontInfo(window->font()).family()},
            {"blocked", QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != window},
            {"controls", controls}});
    }
    return QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace vantor::browser

EMSCRIPTEN_BINDINGS(vantor_page)
{
    emscripten::function("vantorWindows", &vantor::browser::windowsOnThePage);
    emscripten::function("vantorWindowAt", &vantor::browser::windowAt);
}
