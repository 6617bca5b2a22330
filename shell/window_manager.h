// Owns every window of the suite as a single instance: load, show, hide, unload, and the end.
#pragma once

#include "common/windows.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <array>
#include <chrono>
#include <functional>

namespace vantor {

class FormWindow;

class WindowManager : public QObject, public Windows {
    Q_OBJECT
public:
    using Factory = std::function<FormWindow *()>;
    // A window's whole frame on the screen as the window system reports it; the toolkit's own
    // view by default, a stand-in desktop in tests.
    using FrameReader = std::function<QRect(const QWidget &)>;

    // How long after its first show a window whose frame the window system had not yet told is
    // watched for it: a desktop frames a new window within a few event rounds.
    static constexpr std::chrono::milliseconds kFrameWait{2000};

    // lastUnloaded runs when the last loaded window has gone, hidden ones counting as loaded,
    // once the event that unloaded it is over.
    explicit WindowManager(std::function<void()> lastUnloaded, FrameReader frameOf = {});
    ~WindowManager() override;

    // A window without a factory is known by name but cannot be loaded yet.
    void registerWindow(WindowId id, Factory factory);
    bool isRegistered(WindowId id) const;

    void load(WindowId id) override;
    void show(WindowId id) override;
    void hide(WindowId id) override;
    // Also destroys the widget, once the event that asked for it (perhaps its own click) is done.
    void unload(WindowId id) override;
    bool isLoaded(WindowId id) const override;
    FormWindow *window(WindowId id) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot {
        Factory factory;
        QPointer<FormWindow> window;
        bool shownSinceLoad = false;
        bool unloading = false;
        // Set while the window waits for the window system to tell its frame: the frame it was
        // placed with and where that frame's corner then stood.
        bool awaitingFrame = false;
        QMargins placedFrame;
        QPoint placedCorner;
    };
    Slot &slot(WindowId id) { return m_slots[static_cast<std::size_t>(id)]; }
    const Slot &slot(WindowId id) const { return m_slots[static_cast<std::size_t>(id)]; }
    // Opens the window centred on its screen's free area, shrunk to it if it is larger.
    void place(FormWindow *window, const QMargins &frame);
    // The frame the window system puts around a window, as far as it is known before the
    // window shows: that of a window already on the screen, or none.
    QMargins knownFrame() const;
    QMargins frameOf(const QWidget &window) const;
    // The window system has told a waiting window its frame: placed again with it, once, if the
    // window still stands where it was placed.
    void frameLearned(Slot &entry);
    void stopAwaitingFrame(Slot &entry);
    bool anyLoaded() const;
    void endIfNothingLoaded();

    std::array<Slot, kAllWindows.size()> m_slots;
    std::function<void()> m_lastUnloaded;
    FrameReader m_frameGeometry;
    bool m_endCheckPending = false;
};

}  // namespace vantor
