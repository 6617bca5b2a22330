// Owns every window of the suite as a single instance: load, show, hide, unload, and the end.
#pragma once

#include "common/window_catalogue.h"
#include "common/window_lifecycle.h"
#include "shell/desktop.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor {

class FormWindow;

// Long enough for the window that asked for the work at idle (the menu just on the screen, a
// chooser just shown, an option just selected) to have drawn; a player takes longer to click the
// next thing.
inline constexpr std::chrono::milliseconds kIdleDelay{100};

class WindowManager : public QObject, public Windows {
    Q_OBJECT
public:
    // Owns at most one window of each entry of the catalogue. lastUnloaded runs when the last
    // loaded window has gone, hidden ones counting as loaded, once the event that unloaded it is
    // over. idleDelay is how long the player leaves the program alone before it works at idle.
    WindowManager(WindowCatalogue catalogue, std::function<void()> lastUnloaded,
                  Desktop desktop = Desktop::ofThisPlatform(), std::chrono::milliseconds idleDelay = kIdleDelay);
    ~WindowManager() override;

    void load(std::string_view window) override;
    void show(std::string_view window) override;
    void hide(std::string_view window) override;
    // Also destroys the widget, once the event that asked for it (perhaps its own click) is done.
    void unload(std::string_view window) override;
    bool isLoaded(std::string_view window) const;
    // The loaded window of that name; null when it is not loaded.
    FormWindow *window(std::string_view window) const;
    const WindowCatalogue &catalogue() const { return m_catalogue; }

    // Once the first window's first frame is on the screen, the manager works at idle, a
    // moment after the player last asked for anything: it draws the window of the most controls
    // once where no one sees it, so that the windows opened after it find the glyphs, their
    // shaping and the style's pictures made; and it keeps a spare of each window expected or
    // kept ready that is not open. A spare is built and, except on Wayland and in the browser,
    // given its native window and its backing store, drawn once; it is never shown, not loaded,
    // counted nowhere, and deleted with the manager. The next load of its window takes it (but
    // while a window is kept on top), and runs the load handler as on a fresh one. A window whose
    // load handler waits for the player (a chooser's hint) has its first frame readied meanwhile.
    void expect(std::string_view opener, std::string_view window) override;
    // Whether a spare of the window is ready.
    bool hasSpare(std::string_view window) const;

private:
    struct State {
        QPointer<FormWindow> window;
        bool shownSinceLoad = false;
        bool unloading = false;
    };
    // The state of the catalogue's window of that name; null for a name it does not have.
    State *state(std::string_view window);
    const State *state(std::string_view window) const;
    // Opens the window centred on its screen's free area, shrunk to it if it is larger.
    void place(FormWindow &window, const QMargins &frame) const;
    // The frame the window system puts around a window, as far as it is known before the
    // window shows: that of a window already on the screen, or none.
    QMargins knownFrame() const;
    bool anyLoaded() const;
    // Asks, once the event is over, whether the program ends.
    void checkForEnd();
    void endIfNothingLoaded();

    // The catalogue's entry of that name; null for a name it does not have.
    const WindowEntry *entry(std::string_view window) const;
    void firstFrameSeen();
    // Asks for the work at idle, a moment from now; asking again puts it off.
    void scheduleIdleWork();
    // One piece of work at idle (the warm-up, or one spare), then the next at the next idle.
    void idleWork();
    void warmUp();
    // Polishes a hidden window and, except on Wayland and in the browser, makes its native window
    // and its backing store, drawn once.
    void readyFirstFrame(FormWindow &window);
    bool wanted(std::string_view window) const;
    // The spare of that window, if there is one, handed over and forgotten.
    FormWindow *takeSpare(std::string_view window);

    struct Spare {
        std::string_view window;  // the catalogue's name
        std::unique_ptr<FormWindow> widget;
    };

    WindowCatalogue m_catalogue;
    std::vector<State> m_states;  // one for each entry of the catalogue, in its order
    std::function<void()> m_lastUnloaded;
    Desktop m_desktop;
    // Unloaded windows still on the screen, waiting to be put away.
    std::vector<QPointer<FormWindow>> m_goingAway;
    bool m_endCheckPending = false;
    bool m_firstFrameSeen = false;
    bool m_warmedUp = false;
    QTimer m_idle;
    // Each opener's expected window, as catalogue names.
    std::vector<std::pair<std::string_view, std::string_view>> m_expected;
    std::vector<Spare> m_spares;
    // The window whose load handler runs, if any.
    QPointer<FormWindow> m_inLoadHandler;
};

}  // namespace vantor
