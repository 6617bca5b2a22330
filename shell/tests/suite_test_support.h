// What the tests of the whole suite share: a recorder for the links, and the suite as the program
// puts it together, with recorders in place of the message box and the browser.
#pragma once

#include "common/form_window.h"
#include "common/qt_text.h"
#include "common/tests/ui_test_support.h"
#include "shell/addresses.h"
#include "shell/link_opener.h"
#include "shell/suite.h"
#include "shell/window_manager.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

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

// Every window's factory registered on a window manager, as in the program; nothing loaded yet.
// The windows' messages go to the recorder, or to the messenger given (the real message box).
// ends counts how often the program would have ended. Going away, it unloads what is left and
// lets the widgets' pending destructions run.
class SuiteFixture {
public:
    explicit SuiteFixture(const AddressSettings &addresses = builtInAddresses(), Messenger *shownBy = nullptr)
        : m_services{shownBy != nullptr ? *shownBy : messenger, links, addresses},
          m_windows(std::make_unique<WindowManager>([this] { ++ends; }))
    {
        registerWindows(*m_windows, m_services);
    }
    SuiteFixture(const SuiteFixture &) = delete;
    SuiteFixture &operator=(const SuiteFixture &) = delete;
    ~SuiteFixture()
    {
        m_windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    WindowManager &windows() { return *m_windows; }
    FormWindow *window(WindowId id) const { return m_windows->window(id); }

    RecordingMessenger messenger;
    RecordingLinks links;
    int ends = 0;

private:
    Services m_services;
    std::unique_ptr<WindowManager> m_windows;
};

}  // namespace vantor::testing
