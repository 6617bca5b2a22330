// Owns every window of the suite as a single instance: load, show, hide, unload, and the end.
#pragma once

#include "common/window_catalogue.h"
#include "common/window_lifecycle.h"
#include "shell/desktop.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string_view>
#include <vector>

namespace vantor {

class FormWindow;

class WindowManager : public QObject, public Windows {
    Q_OBJECT
public:
    // Owns at most one window of each entry of the catalogue. lastUnloaded runs when the last
    // loaded window has gone, hidden ones counting as loaded, once the event that unloaded it is
    // over.
    WindowManager(WindowCatalogue catalogue, std::function<void()> lastUnloaded,
                  Desktop desktop = Desktop::ofThisPlatform());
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

    WindowCatalogue m_catalogue;
    std::vector<State> m_states;  // one for each entry of the catalogue, in its order
    std::function<void()> m_lastUnloaded;
    Desktop m_desktop;
    // Unloaded windows still on the screen, waiting to be put away.
    std::vector<QPointer<FormWindow>> m_goingAway;
    bool m_endCheckPending = false;
};

}  // namespace vantor
