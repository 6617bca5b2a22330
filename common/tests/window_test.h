// The base of every window test, and a tool window built as the window manager builds it.
#pragma once

#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "common/window_catalogue.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vantor::testing {

// Every window test's test object derives from this. After each test function it runs the
// test's own clean-up, then fails if a modal widget appeared on the way (the watchdog closed it,
// so a forgotten seam fails the test instead of hanging the run).
class WindowTest : public QObject {
    Q_OBJECT
protected:
    // The test's own clean-up, run after each test function.
    virtual void cleanupWindows() {}

private slots:
    void cleanup();

private:
    ModalWatchdog m_watchdog;
};

// One window of a tool folder's catalogue entries, built as the window manager builds it: from
// its entry's table, and loaded (its load handler run) unless asked not to; not shown. Its
// messages go to messages (the recorder messenger, or the messenger given), what it asks of the
// window lifecycle to windows, and a chooser records its choice in classChoice.
class BuiltWindow {
public:
    // The folder's entries, made for this window's messenger and records.
    using Entries = std::function<std::vector<WindowEntry>(BuiltWindow &)>;
    enum class Load { Run, Skip };

    BuiltWindow(const Entries &entries, std::string_view name, Load load = Load::Run, Messenger *shownBy = nullptr);
    BuiltWindow(const BuiltWindow &) = delete;
    BuiltWindow &operator=(const BuiltWindow &) = delete;

    FormWindow *window() const { return m_window.get(); }
    FormWindow *operator->() const { return m_window.get(); }
    FormWindow &operator*() const { return *m_window; }
    // The window's control of that name and type; a missing one stops the test at once.
    template <typename T = QWidget>
    T *get(const QString &name) const
    {
        T *control = m_window->findChild<T *>(name);
        if (control == nullptr)
            failMissing(name);
        return control;
    }
    // Shows the window and waits until it is on the screen.
    bool show() const;

    RecordingMessenger messenger;
    Messenger &messages;
    RecordingWindows windows;
    std::int16_t classChoice = 0;

private:
    [[noreturn]] void failMissing(const QString &name) const;

    std::unique_ptr<FormWindow> m_window;
};

// Stands in for the player at the program's own message boxes: notes each as it shows (its
// title, icon and text) and closes it as OK does, once its modal loop runs.
class MessageBoxAnswerer final : public QObject {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer() override;

    // "Vantor | critical | 색상번호는 0~77번 까지입니다.", one for each box shown.
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Presses a calculate button of a window whose messages the real message box shows, and checks
// what a refused calculation does there: exactly one box, titled "Vantor", with the error icon
// and the message, and nothing the player sees of the window changed.
void pressAndCheckRefusedInBox(QWidget &window, const char *button, const MessageBoxAnswerer &answerer,
                               const QString &message);

}  // namespace vantor::testing
