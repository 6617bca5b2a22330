// The window lifecycle every tool relies on: a menu button's unloads, load and show in one step.
#include "shell/window_manager.h"

#include "common/first_frame.h"
#include "common/form_window.h"
#include "common/keep_on_top.h"
#include "common/qt_text.h"
#include "common/warm_up.h"
#include "common/wayland_hide.h"
#include "common/window_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace vantor {

WindowManager::WindowManager(WindowCatalogue catalogue, std::function<void()> lastUnloaded, Desktop desktop,
                             std::chrono::milliseconds idleDelay)
    : m_catalogue(std::move(catalogue)), m_states(m_catalogue.size()), m_lastUnloaded(std::move(lastUnloaded)),
      m_desktop(std::move(desktop))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleDelay);
    connect(&m_idle, &QTimer::timeout, this, &WindowManager::idleWork);
}

WindowManager::~WindowManager()
{
    m_spares.clear();
    for (State &state : m_states)
        delete state.window;
    for (const QPointer<FormWindow> &window : m_goingAway)
        delete window;
}

WindowManager::State *WindowManager::state(std::string_view window)
{
    const WindowEntry *found = entry(window);
    return found == nullptr ? nullptr : &m_states[static_cast<std::size_t>(found - m_catalogue.data())];
}

const WindowManager::State *WindowManager::state(std::string_view window) const
{
    return const_cast<WindowManager *>(this)->state(window);
}

void WindowManager::load(std::string_view name)
{
    State *state = this->state(name);
    if (state == nullptr || state->window)
        return;
    const WindowEntry &entry = m_catalogue[static_cast<std::size_t>(state - m_states.data())];
    // A window opens on the screen of the window it is opened from, the one the player works
    // in (the menu, or the chooser for a sheet); the menu at start on the screen Qt gives it.
    // Taken before the load handler, which may show a message first.
    const QWidget *opener = QApplication::activeWindow();
    // A window kept on top has the windows opened after it kept on top too, which the window
    // system takes from a native window made before only by making it again, under another
    // id: a fresh window is built then. The table lives until the window is built; the window
    // keeps what it needs of it.
    std::unique_ptr<FormWindow> spare(takeSpare(entry.name));
    FormWindow *window = spare && !anyWindowKeptOnTop(nullptr) ? spare.release() : nullptr;
    if (window == nullptr)
        window = entry.make(entry.table().table(), *this);
    Q_ASSERT(window->objectName() == toQString(entry.name));
    if (opener != nullptr && opener->screen() != nullptr)
        window->setScreen(opener->screen());
    state->window = window;
    state->shownSinceLoad = false;
    connect(window, &FormWindow::unloadRequested, this, [this, name = entry.name] { unload(name); });
    // A load handler that waits for the player (a chooser's hint) leaves time at idle to ready
    // the window's first frame.
    const QPointer<FormWindow> earlier = std::exchange(m_inLoadHandler, window);
    scheduleIdleWork();
    window->loadHandler();
    m_inLoadHandler = earlier;
}

void WindowManager::show(std::string_view name)
{
    load(name);
    State *state = this->state(name);
    if (state == nullptr || !state->window)
        return;
    FormWindow *window = state->window;
    // In front of a window kept on top too, should the player keep one.
    joinWindowsKeptOnTop(window);
    // Brought to the front means in view: a minimised window comes back as it was.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!state->shownSinceLoad) {
        state->shownSinceLoad = true;
        const QMargins assumed = knownFrame();
        place(*window, assumed);
        window->show();
        if (!m_firstFrameSeen) {
            // Work at idle waits until something is on the screen.
            afterFirstFrame(window, [manager = QPointer(this)] {
                if (manager)
                    manager->firstFrameSeen();
            });
        }
        // The first window on the screen learns its own frame only now, and often a moment later.
        settleFrame(*window, m_desktop, assumed, [this, name = std::string(name), window](const QMargins &frame) {
            if (this->window(name) == window)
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
    window.place(
        placeWindow(window.formSize().width(), window.formSize().height(),
                    {.left = frame.left(), .top = frame.top(), .right = frame.right(), .bottom = frame.bottom()},
                    {.x = area.x(), .y = area.y(), .width = area.width(), .height = area.height()},
                    window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window), m_desktop.windowSystem));
}

QMargins WindowManager::knownFrame() const
{
    for (const State &state : m_states) {
        if (state.window && state.window->isVisible()) {
            const QMargins frame = m_desktop.frameAround(*state.window);
            if (!frame.isNull())
                return frame;
        }
    }
    return {};
}

void WindowManager::hide(std::string_view name)
{
    if (FormWindow *window = this->window(name))
        window->putAway();
}

void WindowManager::unload(std::string_view name)
{
    State *state = this->state(name);
    if (state == nullptr || !state->window || state->unloading)
        return;
    state->unloading = true;
    state->window->unloadHandler();
    // An opener that goes expects nothing any more; a window kept ready gets its spare again.
    std::erase_if(m_expected, [&name](const auto &expected) { return expected.first == name; });
    scheduleIdleWork();
    // Forgotten before it is destroyed, so that a load in the same click builds a new one; the
    // widget itself goes once the event that asked for this (perhaps its own click) is over.
    FormWindow *window = state->window;
    state->window = nullptr;
    state->unloading = false;
    window->disconnect(this);
    window->putAway();
    if (window->beingPutAway()) {
        // Destroyed once off the screen; the program does not end before.
        m_goingAway.push_back(window);
        connect(window, &FormWindow::wentAway, this, [this, window] {
            std::erase(m_goingAway, window);
            window->deleteLater();
            checkForEnd();
        });
    } else {
        window->deleteLater();
    }
    checkForEnd();
}

void WindowManager::checkForEnd()
{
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
    std::erase_if(m_goingAway, [](const QPointer<FormWindow> &window) { return window.isNull(); });
    if (!anyLoaded() && m_goingAway.empty() && m_lastUnloaded)
        m_lastUnloaded();
}

const WindowEntry *WindowManager::entry(std::string_view window) const
{
    const auto found = std::ranges::find(m_catalogue, window, &WindowEntry::name);
    return found == m_catalogue.end() ? nullptr : &*found;
}

void WindowManager::expect(std::string_view opener, std::string_view window)
{
    const WindowEntry *by = entry(opener);
    const WindowEntry *expected = entry(window);
    if (by == nullptr || expected == nullptr)
        return;
    std::erase_if(m_expected, [by](const auto &earlier) { return earlier.first == by->name; });
    m_expected.emplace_back(by->name, expected->name);
    scheduleIdleWork();
}

bool WindowManager::hasSpare(std::string_view window) const
{
    return std::ranges::find(m_spares, window, &Spare::window) != m_spares.end();
}

void WindowManager::firstFrameSeen()
{
    m_firstFrameSeen = true;
    scheduleIdleWork();
}

void WindowManager::scheduleIdleWork()
{
    if (m_firstFrameSeen)
        m_idle.start();
}

bool WindowManager::wanted(std::string_view window) const
{
    const WindowEntry *found = entry(window);
    return found != nullptr
        && (found->keptReady
            || std::ranges::find(m_expected, window, &std::pair<std::string_view, std::string_view>::second)
                != m_expected.end());
}

void WindowManager::idleWork()
{
    if (!std::exchange(m_warmedUp, true)) {
        warmUp();
        m_idle.start();
        return;
    }
    // Not while a window is kept on top: see load.
    if (m_inLoadHandler && m_inLoadHandler->isHidden() && !m_inLoadHandler->testAttribute(Qt::WA_WState_Created)
        && !anyWindowKeptOnTop(nullptr)) {
        readyFirstFrame(*m_inLoadHandler);
        m_idle.start();
        return;
    }
    std::erase_if(m_spares, [this](const Spare &spare) { return !wanted(spare.window); });
    // The windows the open windows expect first, then those kept ready, one at each idle.
    std::vector<std::string_view> candidates;
    for (const auto &[opener, window] : m_expected)
        candidates.push_back(window);
    for (const WindowEntry &entry : m_catalogue) {
        if (entry.keptReady)
            candidates.push_back(entry.name);
    }
    for (std::string_view window : candidates) {
        if (isLoaded(window) || hasSpare(window))
            continue;
        const WindowEntry &ready = *entry(window);
        std::unique_ptr<FormWindow> spare(ready.make(ready.table().table(), *this));
        readyFirstFrame(*spare);
        m_spares.push_back({ready.name, std::move(spare)});
        m_idle.start();
        return;
    }
}

void WindowManager::readyFirstFrame(FormWindow &window)
{
    // On Wayland the window is polished only: its surface is the compositor's once it shows. So
    // it is in the browser, where a window is an element of the page, and nothing was measured.
    // Elsewhere its first frame finds its native window and its memory in place.
    if (onWayland() || QGuiApplication::platformName() == QLatin1String("wasm"))
        window.ensurePolished();
    else
        prepareFirstFrame(window);
}

void WindowManager::warmUp()
{
    // The window of the most controls draws most of the glyphs and the style's pictures.
    const WindowEntry *sample = nullptr;
    std::size_t most = 0;
    for (const WindowEntry &entry : m_catalogue) {
        if (const std::size_t controls = entry.table().table().controls.size(); controls > most) {
            most = controls;
            sample = &entry;
        }
    }
    if (sample == nullptr)
        return;
    const HeldTable table = sample->table();
    const std::unique_ptr<FormWindow> window(sample->make(table.table(), *this));
    paintOffScreen(*window);
}

FormWindow *WindowManager::takeSpare(std::string_view window)
{
    const auto found = std::ranges::find(m_spares, window, &Spare::window);
    if (found == m_spares.end())
        return nullptr;
    FormWindow *taken = found->widget.release();
    m_spares.erase(found);
    return taken;
}

bool WindowManager::isLoaded(std::string_view name) const
{
    return window(name) != nullptr;
}

FormWindow *WindowManager::window(std::string_view name) const
{
    const State *state = this->state(name);
    return state == nullptr ? nullptr : state->window.data();
}

bool WindowManager::anyLoaded() const
{
    return std::ranges::any_of(m_states, [](const State &state) { return !state.window.isNull(); });
}

}  // namespace vantor
