// Owns every window of the suite as a single instance: load, show, hide, unload, and the end.
#pragma once

#include "common/window_lifecycle.h"
#include "shell/desktop.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

namespace vantor {

class FormWindow;

class WindowManager : public QObject, public Windows {
    Q_OBJECT
public:
    using Factory = std::function<FormWindow *()>;

    // lastUnloaded runs when the last loaded window has gone, hidden ones counting as loaded,
    // once the event that unloaded it is over.
    explicit WindowManager(std::function<void()> lastUnloaded, Desktop desktop = Desktop::ofThisPlatform());
    ~WindowManager() override;

    void registerWindow(WindowId id, Factory factory);

    void load(WindowId id) override;
    void show(WindowId id) override;
    void hide(WindowId id) override;
    // Also destroys the widget, once the event that asked for it (perhaps its own click) is done.
    void unload(WindowId id) override;
    bool isLoaded(WindowId id) const override;
    FormWindow *window(WindowId id) const;

private:
    struct Entry {
        Factory factory;
        QPointer<FormWindow> window;
        bool shownSinceLoad = false;
        bool unloading = false;
    };
    Entry &entry(WindowId id) { return m_entries[static_cast<std::size_t>(id)]; }
    const Entry &entry(WindowId id) const { return m_entries[static_cast<std::size_t>(id)]; }
    // Opens the window centred on its screen's free area, shrunk to it if it is larger.
    void place(FormWindow &window, const QMargins &frame) const;
    // The frame the window system puts around a window, as far as it is known before the
    // window shows: that of a window already on the screen, or none.
    QMargins knownFrame() const;
    bool anyLoaded() const;
    // Asks, once the event is over, whether the program ends.
    void checkForEnd();
    void endIfNothingLoaded();

    std::array<Entry, kAllWindows.size()> m_entries;
    std::function<void()> m_lastUnloaded;
    Desktop m_desktop;
    // Unloaded windows still on the screen, waiting to be put away.
    std::vector<QPointer<FormWindow>> m_goingAway;
    bool m_endCheckPending = false;
};

}  // namespace vantor
