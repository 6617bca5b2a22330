// The first-frame report: one event filter that removes itself after the window's first paint.
#include "common/first_frame_probe.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace vantor {

namespace {

class FirstFrameFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the window's children are painted and the frame is flushed to the display
            // in the same pass as this event, so the report runs once that pass is over.
            QMetaObject::invokeMethod(this, [this] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-frame %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void reportFirstFrame(QWidget *window)
{
    if (qEnvironmentVariableIsEmpty("VANTOR_STARTUP_PROBE"))
        return;
    window->installEventFilter(new FirstFrameFilter(window));
}

}  // namespace vantor
