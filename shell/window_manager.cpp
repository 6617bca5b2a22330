// The window lifecycle every tool relies on: a menu button's unloads, load and show in one step.
#include "shell/window_manager.h"

#include "common/form_window.h"
#include "common/qt_text.h"
#include "common/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace vantor {

WindowManager::WindowManager(std::function<void()> lastUnloaded, FrameReader frameOf)
    : m_lastUnloaded(std::move(lastUnloaded)),
      m_frameGeometry(frameOf ? std::move(frameOf) : [](const QWidget &window) { return window.frameGeometry(); })
{
}

WindowManager::~WindowManager()
{
    for (Slot &entry : m_slots)
        delete entry.window;
}

void WindowManager::registerWindow(WindowId id, Factory factory)
{
    slot(id).factory = std::move(factory);
}

bool WindowManager::isRegistered(WindowId id) const
{
    return static_cast<bool>(slot(id).factory);
}

void WindowManager::load(WindowId id)
{
    Slot &entry = slot(id);
    if (entry.window || !entry.factory)
        return;
    FormWindow *window = entry.factory();
    Q_ASSERT(window->objectName() == toQString(windowName(id)));
    entry.window = window;
    entry.shownSinceLoad = false;
    entry.awaitingFrame = false;
    connect(window, &FormWindow::unloadRequested, this, [this, id] { unload(id); });
    window->loadHandler();
}

void WindowManager::show(WindowId id)
{
    load(id);
    Slot &entry = slot(id);
    if (!entry.window)
        return;
    FormWindow *window = entry.window;
    // Brought to the front means in view: a minimised window comes back as it was.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!entry.shownSinceLoad) {
        entry.shownSinceLoad = true;
        const QMargins assumed = knownFrame();
        place(window, assumed);
        window->show();
        // The first window on the screen learns its own frame only now. Where the window system
        // tells it at once, the window is placed again before anything is drawn; most desktops
        // frame a window only once it is on the screen, and tell it a moment later with the
        // move that framing it makes.
        const QMargins frame = frameOf(*window);
        if (frame.isNull()) {
            entry.awaitingFrame = true;
            entry.placedFrame = assumed;
            entry.placedCorner = m_frameGeometry(*window).topLeft();
            window->installEventFilter(this);
            QTimer::singleShot(kFrameWait, window, [this, id, window] {
                if (slot(id).window == window)
                    stopAwaitingFrame(slot(id));
            });
        } else if (frame != assumed) {
            place(window, frame);
        }
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

void WindowManager::place(FormWindow *window, const QMargins &frame)
{
    // Window managers do not centre a second window by themselves.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const WindowPlacement placed = placeWindow(
        window->formSize().width(), window->formSize().height(),
        {.left = frame.left(), .top = frame.top(), .right = frame.right(), .bottom = frame.bottom()},
        {.x = area.x(), .y = area.y(), .width = area.width(), .height = area.height()},
        window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window));
    window->setClientSize({placed.clientWidth, placed.clientHeight});
    // A window's position is that of its frame: the title bar lands where it was placed even
    // where the frame was not known in advance.
    window->move(placed.frame.x, placed.frame.y);
}

QMargins WindowManager::knownFrame() const
{
    for (const Slot &entry : m_slots) {
        if (entry.window && entry.window->isVisible()) {
            const QMargins frame = frameOf(*entry.window);
            if (!frame.isNull())
                return frame;
        }
    }
    return {};
}

QMargins WindowManager::frameOf(const QWidget &window) const
{
    const QRect outer = m_frameGeometry(window);
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool WindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        for (Slot &entry : m_slots) {
            if (entry.awaitingFrame && entry.window == watched) {
                frameLearned(entry);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowManager::frameLearned(Slot &entry)
{
    FormWindow *window = entry.window;
    const QMargins frame = frameOf(*window);
    if (frame.isNull())
        return;
    stopAwaitingFrame(entry);
    // Where the player has moved the window in the meantime, it stays where they put it.
    if (frame != entry.placedFrame && m_frameGeometry(*window).topLeft() == entry.placedCorner)
        place(window, frame);
}

void WindowManager::stopAwaitingFrame(Slot &entry)
{
    entry.awaitingFrame = false;
    entry.window->removeEventFilter(this);
}

void WindowManager::hide(WindowId id)
{
    if (FormWindow *window = slot(id).window)
        window->hide();
}

void WindowManager::unload(WindowId id)
{
    Slot &entry = slot(id);
    if (!entry.window || entry.unloading)
        return;
    entry.unloading = true;
    entry.window->unloadHandler();
    // Forgotten before it is destroyed, so that a load in the same click builds a new one; the
    // widget itself goes once the event that asked for this (perhaps its own click) is over.
    FormWindow *window = entry.window;
    entry.window = nullptr;
    entry.unloading = false;
    window->disconnect(this);
    window->hide();
    window->deleteLater();
    // A handler may unload the last window and open another in the same click (a tool that
    // reopens itself, a chooser that closes and opens its sheet): the program ends only if
    // nothing is loaded once that handler is done.
    if (!anyLoaded() && !m_endCheckPending) {
        m_endCheckPending = true;
        QMetaObject::invokeMethod(this, &WindowManager::endIfNothingLoaded, Qt::QueuedConnection);
    }
}

void WindowManager::endIfNothingLoaded()
{
    m_endCheckPending = false;
    if (!anyLoaded() && m_lastUnloaded)
        m_lastUnloaded();
}

bool WindowManager::isLoaded(WindowId id) const
{
    return !slot(id).window.isNull();
}

FormWindow *WindowManager::window(WindowId id) const
{
    return slot(id).window;
}

bool WindowManager::anyLoaded() const
{
    return std::ranges::any_of(m_slots, [](const Slot &entry) { return !entry.window.isNull(); });
}

}  // namespace vantor
