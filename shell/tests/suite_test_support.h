// What the tests of the whole suite share: a recorder for the links, and the suite as the program
// puts it together, with recorders in place of the message box and the browser.
#pragma once

#include "common/form_window.h"
#include "common/qt_text.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "shell/addresses.h"
#include "shell/desktop.h"
#include "shell/link_opener.h"
#include "shell/suite.h"
#include "shell/window_manager.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <memory>
#include <utility>

namespace vantor::testing {

// Addresses unlike the built-in ones, so a test sees which setting a window used.
constexpr AddressSettings kTestAddresses{
    .makerBlog = "https://blog.example.org/m",
    .guildCafeShown = "cafe.example.org/guild",
    .guildCafe = "https://cafe.example.org/guild-home",
    .monsterLevelArticle = "https://blog.example.org/maker/levels",
};

// Records the addresses; with refuse set, behaves as a desktop where no browser starts.
class RecordingLinks final : public LinkOpener {
public:
    void open(std::string_view address, std::function<void()> failed) override
    {
        opened << toQString(address);
        if (refuse)
            failed();
    }
    QStringList opened;
    bool refuse = false;
};

// How a test puts the suite together; by default as the program does, with the built-in
// addresses, on the desktop the program runs on, with recorders for the messages and the links.
struct SuiteOptions {
    AddressSettings addresses = builtInAddresses();
    Messenger *messenger = nullptr;  // the real message box, say, in place of the recorder
    LinkOpener *links = nullptr;     // the system's opener, say, in place of the recorder
    Desktop desktop = Desktop::ofThisPlatform();
    // The work at idle (the warm-up, the spares) at the event loop's next pass rather than a
    // moment later: the suite's tests run with the spares in place.
    std::chrono::milliseconds idleDelay{0};
};

// The suite's catalogue on a window manager, as in the program; nothing loaded yet. ends counts
// how often the program would have ended. Going away, it unloads what is left and lets the
// widgets' pending destructions run.
class SuiteFixture {
public:
    explicit SuiteFixture(const SuiteOptions &options = {})
        : m_services{options.messenger != nullptr ? *options.messenger : messenger,
                     options.links != nullptr ? *options.links : links, options.addresses, classChoices},
          m_windows(std::make_unique<WindowManager>(
              suiteCatalogue(m_services), [this] { ++ends; }, options.desktop, options.idleDelay))
    {
    }
    SuiteFixture(const SuiteFixture &) = delete;
    SuiteFixture &operator=(const SuiteFixture &) = delete;
    ~SuiteFixture()
    {
        m_windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    WindowManager &windows() { return *m_windows; }
    FormWindow *window(std::string_view name) const { return m_windows->window(name); }
    const WindowCatalogue &catalogue() const { return m_windows->catalogue(); }
    // Shows the main menu, as the program starts, and waits until it is on the screen.
    bool showMenu()
    {
        m_windows->show("main");
        return QTest::qWaitForWindowExposed(window("main"));
    }

    RecordingMessenger messenger;
    RecordingLinks links;
    ClassChoices classChoices;
    int ends = 0;

private:
    Services m_services;
    std::unique_ptr<WindowManager> m_windows;
};

// The base of the tests of the whole suite: the suite put together for a test function by
// startSuite, and taken apart after it.
class SuiteTest : public WindowTest {
protected:
    // A new suite in place of the last.
    SuiteFixture &startSuite(const SuiteOptions &options = {})
    {
        m_suite.reset();
        m_suite = std::make_unique<SuiteFixture>(options);
        return *m_suite;
    }
    void cleanupWindows() override { m_suite.reset(); }

    std::unique_ptr<SuiteFixture> m_suite;
};

// A row for every window of the catalogue, named after it, its name in the column given.
inline void addEveryWindowRows(const char *column = "window")
{
    QTest::addColumn<QString>(column);
    const SuiteFixture suite;
    for (const WindowEntry &entry : suite.catalogue())
        QTest::newRow(std::string(entry.name).c_str()) << toQString(entry.name);
}

// A window's name, as a test's QString column holds it, for the window manager.
inline std::string nameOf(const QString &window)
{
    return window.toStdString();
}

}  // namespace vantor::testing
