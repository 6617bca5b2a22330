// One watcher per window whose frame is not yet known, gone once it is told or the wait is over.
#include "shell/desktop.h"

#include "common/wayland_hide.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace vantor {

namespace {

class FrameWatcher final : public QObject {
public:
    FrameWatcher(QWidget &window, const Desktop &desktop, const QMargins &placedWith,
                 std::function<void(const QMargins &)> placeAgain)
        : QObject(&window), m_window(window), m_desktop(desktop), m_placedWith(placedWith),
          m_placedCorner(m_desktop.frameGeometry(window).topLeft()), m_placeAgain(std::move(placeAgain))
    {
        window.installEventFilter(this);
        QTimer::singleShot(kFrameWait, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize)
            return false;
        const QMargins frame = m_desktop.frameAround(m_window);
        if (frame.isNull())
            return false;
        m_window.removeEventFilter(this);
        deleteLater();
        if (frame != m_placedWith && m_desktop.frameGeometry(m_window).topLeft() == m_placedCorner)
            m_placeAgain(frame);
        return false;
    }

private:
    QWidget &m_window;
    Desktop m_desktop;
    QMargins m_placedWith;
    // Where the placed frame's corner stood, as the window system saw it before framing it.
    QPoint m_placedCorner;
    std::function<void(const QMargins &)> m_placeAgain;
};

}  // namespace

Desktop Desktop::ofThisPlatform()
{
    return {.windowSystem = onWayland() ? WindowSystem::PlacesItself : WindowSystem::PlacesAsAsked};
}

QRect Desktop::frameGeometry(const QWidget &window) const
{
    return frameOf ? frameOf(window) : window.frameGeometry();
}

QMargins Desktop::frameAround(const QWidget &window) const
{
    const QRect outer = frameGeometry(window);
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void settleFrame(QWidget &window, const Desktop &desktop, const QMargins &placedWith,
                 std::function<void(const QMargins &)> placeAgain)
{
    const QMargins frame = desktop.frameAround(window);
    // Most desktops frame a window only once it is on the screen, and tell it a moment later
    // with the move that framing it makes.
    if (frame.isNull())
        new FrameWatcher(window, desktop, placedWith, std::move(placeAgain));
    else if (frame != placedWith)
        placeAgain(frame);
}

}  // namespace vantor
