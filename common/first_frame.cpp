// One event filter per waiting job, removed after the window's first paint.
#include "common/first_frame.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace vantor {

namespace {

class FirstFrameFilter final : public QObject {
public:
    FirstFrameFilter(QWidget *window, std::function<void()> then) : QObject(window), m_then(std::move(then)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the window's children are painted and the frame is flushed to the display
            // in the same pass as this event, so the job runs once that pass is over.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_then();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

}  // namespace

void afterFirstFrame(QWidget *window, std::function<void()> then)
{
    window->installEventFilter(new FirstFrameFilter(window, std::move(then)));
}

void reportFirstFrame(QWidget *window)
{
    if (qEnvironmentVariableIsEmpty("VANTOR_STARTUP_PROBE"))
        return;
    afterFirstFrame(window, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
    });
}

}  // namespace vantor
