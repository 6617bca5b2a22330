// Starts the suite: the main menu alone, until the last window is closed.
#include "common/app_look.h"
#include "common/first_frame.h"
#include "common/form_window.h"
#include "common/messenger.h"
#include "shell/link_opener.h"
#include "shell/main_table.h"
#include "shell/qt_texts.h"
#include "shell/suite.h"
#include "shell/window_manager.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#ifdef Q_OS_WASM
#include "browser/page.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Without a display Qt aborts with a long toolkit message; say it in one line instead.
bool displayMissing()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    auto unset = [](const char *name) {
        const char *value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

}  // namespace

int main(int argc, char *argv[])
{
    if (displayMissing()) {
        std::fprintf(stderr,
                     "vantor: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "start it on a desktop, or without one as: xvfb-run %s (xvfb-run is in the package xvfb)\n",
                     argv[0]);
        return 1;
    }
    // Named before anything reaches the windowing system.
    vantor::nameApplication();
    // Read before the application takes the option out of argv.
    const bool styleNamed = vantor::styleNamedOnCommandLine(argc, argv);
    QApplication app(argc, argv);
    // The program ends when its last window is unloaded, hidden ones included, not when the
    // last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
#ifdef Q_OS_WASM
    // In a web page the interface font comes with the page.
    vantor::browser::loadPageFont();
#endif
    vantor::applyApplicationLook(app, styleNamed);
    vantor::installQtKoreanTexts(app);
#ifdef Q_OS_WASM
    // Links open in new tabs, messages do not wait in a nested event loop, the windows stay on
    // the page, and the page says so when the program ends.
    vantor::browser::PageWindowKeeper keeper;
    vantor::browser::PageMessenger messenger(keeper);
    vantor::browser::TabLinkOpener links;
    const auto end = vantor::browser::endProgram;
#else
    vantor::MessageBoxMessenger messenger;
    vantor::SystemLinkOpener links;
    const auto end = vantor::endProgram;
#endif
    vantor::ClassChoices classChoices;
    const vantor::Services services{messenger, links, vantor::builtInAddresses(), classChoices};
    vantor::WindowManager windows(vantor::suiteCatalogue(services), end);
    windows.show(vantor::kMainTable.name);
    // The menu's first frame does not need the icon: the title bar and the task bar take it
    // once that frame is on the screen, or after a second should the menu start minimised and
    // paint nothing.
    QWidget *menu = windows.window(vantor::kMainTable.name);
    bool iconSet = false;
    const auto setIcon = [&iconSet] {
        if (!std::exchange(iconSet, true))
            QApplication::setWindowIcon(vantor::applicationIcon());
    };
    vantor::afterFirstFrame(menu, setIcon);
    QTimer::singleShot(1000, &app, setIcon);
    vantor::reportFirstFrame(menu);
    return QApplication::exec();
}
