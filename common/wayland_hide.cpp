// Debian 12's toolkit (6.4.2) Wayland client, when a window hides, destroys the window's pending
// frame callback, which its frame thread also destroys as it takes the compositor's answer to
// that frame, with no lock between the two: a window hidden at that very moment has the
// callback destroyed twice, and the program aborts. A button repaints itself as it is clicked,
// so a window that a click closes at once, the compositor quick to answer, now and then hides
// at that moment. On Wayland a window is therefore hidden only once its frame is answered: the
// platform delivers an update request no sooner.
#include "common/wayland_hide.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace vantor {

bool onWayland()
{
    // The platform plugin is "wayland", or "wayland-egl" where asked for by that name.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WaylandHide::WaylandHide(QWidget *window) : QObject(window), m_window(window)
{
    m_frameAnswerTimer.setSingleShot(true);
    m_frameAnswerTimer.setInterval(kFrameAnswerWait);
    connect(&m_frameAnswerTimer, &QTimer::timeout, this, [this] { m_window->setVisible(false); });
}

bool WaylandHide::start()
{
    if (m_waiting)
        return true;
    QWindow *native = m_window->windowHandle();
    if (!onWayland() || !m_window->isVisible() || native == nullptr) {
        m_window->hide();
        return false;
    }
    m_waiting = true;
    m_awaitedNative = native;
    native->installEventFilter(this);
    // Nothing is drawn any more, so that no new frame is asked for while the window waits.
    m_window->installEventFilter(this);
    native->requestUpdate();
    m_frameAnswerTimer.start();
    return true;
}

void WaylandHide::stop()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_frameAnswerTimer.stop();
    m_window->removeEventFilter(this);
    if (m_awaitedNative != nullptr)
        m_awaitedNative->removeEventFilter(this);
    m_awaitedNative = nullptr;
}

bool WaylandHide::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest)
        return false;
    // The frame is answered: off the screen now, and nothing drawn for the request.
    if (watched == m_awaitedNative.data())
        m_window->setVisible(false);
    return true;
}

}  // namespace vantor
