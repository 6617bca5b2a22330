// The page's services for the program, through the browser's own interfaces.
#include "browser/page.h"

#include "common/qt_text.h"
#include "shell/link_launch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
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

void PageMessenger::showMessage(std::string_view text, MessageKind kind)
{
    m_pending.push_back({std::string(text), kind});
    if (!m_scheduled && m_shown.isNull()) {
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
    // Over the window in front, the one the click went to or the one it opened.
    QMessageBox *box = createMessageBox(toQString(next.text), next.kind, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_shown = box;
    // Closed by the player, or gone with its window: the next message, if any, comes then.
    connect(box, &QObject::destroyed, this, [this] {
        if (!m_pending.empty() && !m_scheduled) {
            m_scheduled = true;
            QTimer::singleShot(0, this, &PageMessenger::showNext);
        }
    });
    box->show();
}

PageWindowKeeper::PageWindowKeeper()
{
    qApp->installEventFilter(this);
}

bool PageWindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWidget *>(watched);
    if (window == nullptr || !window->isWindow())
        return false;
    if (event->type() == QEvent::WindowStateChange) {
        // The page's platform shows every window but a dialog full screen, without its title
        // bar and close box. The program asks for no window full screen: each keeps its size,
        // its place and its frame, as on a desktop.
        if (window->windowState() & Qt::WindowFullScreen)
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    } else if (event->type() == QEvent::Close) {
        // The page's title bars close their window directly, past the box that blocks it.
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != window && !modal->isAncestorOf(window)) {
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::Show) {
        const QScreen *screen = window->screen();
        if (screen == nullptr)
            return false;
        const QRect page = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        // Title bar first: a window larger than the page keeps its top left corner on it.
        const int x = std::max(page.left(), std::min(frame.left(), page.right() + 1 - frame.width()));
        const int y = std::max(page.top(), std::min(frame.top(), page.bottom() + 1 - frame.height()));
        if (x != frame.left() || y != frame.top())
            window->move(window->pos() + QPoint(x - frame.left(), y - frame.top()));
    }
    return false;
}

void endProgram()
{
    EM_ASM({
        if (Module.vantorEnded)
            Module.vantorEnded();
    });
    QCoreApplication::quit();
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
                      {"enabled", control->isEnabled()}};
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
            {"title", window->windowTitle()},
            {"kind", QString::fromLatin1(window->metaObject()->className())},
            {"frame", rectOf(window->frameGeometry())},
            {"client", rectOf(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()))},
            {"active", window->isActiveWindow()},
            {"blocked", QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != window},
            {"controls", controls}});
    }
    return QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace vantor::browser

EMSCRIPTEN_BINDINGS(vantor_page)
{
    emscripten::function("vantorWindows", &vantor::browser::windowsOnThePage);
}
