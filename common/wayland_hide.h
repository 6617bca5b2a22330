// Taking a window off the screen where the toolkit must not hide it at the wrong moment: on
// Wayland only once the compositor has answered the window's last frame.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;
class QWindow;

namespace vantor {

// Whether the program runs on a Wayland compositor.
bool onWayland();

// How long a window being put away waits for its frame to be answered: a compositor answers
// none for a window it does not draw (minimised, say), and the toolkit gives up on a frame
// after as long.
inline constexpr std::chrono::milliseconds kFrameAnswerWait{100};

class WaylandHide final : public QObject {
    Q_OBJECT
public:
    explicit WaylandHide(QWidget *window);

    // Hides the window at once, or on Wayland once the compositor has answered its last frame
    // (within kFrameAnswerWait): the window's setVisible(false) comes then. True while it waits.
    bool start();
    bool waiting() const { return m_waiting; }
    // Ends a wait; the window stays as it is.
    void stop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_waiting = false;
    // The native window whose frame is awaited, and the wait's end where none is answered.
    QPointer<QWindow> m_awaitedNative;
    QTimer m_frameAnswerTimer;
};

}  // namespace vantor
