// What every window test needs: a message recorder, a guard against stray dialogs, and checks
// that the rendered window shows every caption whole.
#pragma once

#include "common/messenger.h"
#include "common/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace vantor::testing {

class RecordingMessenger final : public Messenger {
public:
    void showMessage(std::string_view text, MessageKind kind) override
    {
        messages.push_back({std::string(text), kind});
    }
    std::vector<Message> messages;
};

// Closes and reports any modal widget that appears, so a forgotten seam fails the test instead
// of hanging the run.
class ModalWatchdog {
public:
    ModalWatchdog()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_seen << modal->windowTitle();
                modal->close();
            }
        });
        m_timer.start();
    }
    // Titles of the modal widgets that appeared since the last call.
    QStringList takeSeen() { return std::exchange(m_seen, {}); }

private:
    QTimer m_timer;
    QStringList m_seen;
};

// Captions wider than their control at the interface font; empty when everything fits.
inline QStringList clippedCaptions(const QWidget *window)
{
    QStringList clipped;
    auto check = [&](const QWidget *control, const QString &text, int room) {
        const int needed = control->fontMetrics().horizontalAdvance(text);
        if (!text.isEmpty() && needed > room)
            clipped << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(control->objectName(), text).arg(needed).arg(room);
    };
    for (const QLabel *label : window->findChildren<QLabel *>())
        check(label, label->text(), label->contentsRect().width());
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        check(button, button->text(), button->width() - 8);  // the style's bevel on both sides
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>())
        check(frame, frame->title(), frame->width() - 16);
    return clipped;
}

// Saves the window as a PNG when VANTOR_SNAPSHOT_DIR is set, for a person to look at.
inline void saveSnapshot(QWidget *window)
{
    const QString folder = qEnvironmentVariable("VANTOR_SNAPSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(window->objectName() + QStringLiteral(".png")));
}

}  // namespace vantor::testing
