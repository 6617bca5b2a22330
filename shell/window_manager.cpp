// The window lifecycle every tool relies on: a menu button's unloads, load and show in one step.
#include "shell/window_manager.h"

#include "common/form_window.h"
#include "common/qt_text.h"
#include "common/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace vantor {

WindowManager::WindowManager(std::function<void()> lastUnloaded, Desktop desktop)
    : m_lastUnloaded(std::move(lastUnloaded)), m_desktop(std::move(desktop))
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

void WindowManager::load(WindowId id)
{
    Slot &entry = slot(id);
    if (entry.window || !entry.factory)
        return;
    // A window opens on the screen of the window it is opened from, the one the player works
    // in (the menu, or the chooser for a sheet); the menu at start on the screen Qt gives it.
    // Taken before the load handler, which may show a message first.
    const QWidget *opener = QApplication::activeWindow();
    FormWindow *window = entry.factory();
    Q_ASSERT(window->objectName() == toQString(windowName(id)));
    if (opener != nullptr && opener->screen() != nullptr)
        window->setScreen(opener->screen());
    entry.window = window;
    entry.shownSinceLoad = false;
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
        place(*window, assumed);
        window->show();
        // The first window on the screen learns its own frame only now, and often a moment later.
        settleFrame(*window, m_desktop, assumed, [this, id, window](const QMargins &frame) {
            if (slot(id).window == window)
                place(*window, frame);
        });
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

void WindowManager::place(FormWindow &window, const QMargins &frame) const
{
    // Window managers do not centre a second window by themselves.
    const QScreen *screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    window.place(placeWindow(
        window.formSize().width(), window.formSize().height(),
        {.left = frame.left(), .top = frame.top(), .right = frame.right(), .bottom = frame.bottom()},
        {.x = area.x(), .y = area.y(), .width = area.width(), .height = area.height()},
        window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window), m_desktop.windowSystem));
}

QMargins WindowManager::knownFrame() const
{
    for (const Slot &entry : m_slots) {
        if (entry.window && entry.window->isVisible()) {
            const QMargins frame = m_desktop.frameAround(*entry.window);
            if (!frame.isNull())
                return frame;
        }
    }
    return {};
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
