// Renders windows of the suite into PNGs, each built and opened as the program does it: through
// the window manager and the suite's factory, with the interface font, at its design-time values.
// Usage: screenshots <folder> [window name ...]   (every window when none is named)
// A picture is named after its window, with "@2x" at 200 % and so on; scripts/screenshots runs it.
#include "common/app_look.h"
#include "common/form_window.h"
#include "common/messenger.h"
#include "shell/link_opener.h"
#include "shell/screenshots/picture_file.h"
#include "shell/suite.h"
#include "shell/window_manager.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The choosers greet the player with a hint when they open; a picture has no one to read it.
class SilentMessenger final : public vantor::Messenger {
public:
    void showMessage(std::string_view, vantor::MessageKind) override {}
};

class NoBrowser final : public vantor::LinkOpener {
public:
    void open(std::string_view, std::function<void()> failed) override { failed(); }
};

}  // namespace

int main(int argc, char *argv[])
{
    // A style named with -style draws the pictures, as it would draw the program.
    const bool styleNamed = vantor::styleNamedOnCommandLine(argc, argv);
    QApplication app(argc, argv);
    vantor::applyApplicationLook(app, styleNamed);
    // The focused box's cursor always drawn, whenever the picture is taken.
    QApplication::setCursorFlashTime(0);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: screenshots <folder> [window name ...]\n");
        return 2;
    }
    SilentMessenger messenger;
    NoBrowser links;
    vantor::ClassChoices classChoices;
    const vantor::Services services{messenger, links, vantor::builtInAddresses(), classChoices};
    vantor::WindowManager windows(vantor::suiteCatalogue(services), [] {});

    std::vector<std::string> wanted;
    for (const QString &name : arguments.mid(1)) {
        if (windows.catalogue().end()
            == std::ranges::find(windows.catalogue(), name.toStdString(), &vantor::WindowEntry::name)) {
            std::fprintf(stderr, "screenshots: no window is called %s\n", qPrintable(name));
            return 2;
        }
        wanted.push_back(name.toStdString());
    }
    if (wanted.empty()) {
        for (const vantor::WindowEntry &entry : windows.catalogue())
            wanted.emplace_back(entry.name);
    }

    const QDir folder(arguments.first());
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "screenshots: cannot make the folder %s\n", qPrintable(folder.path()));
        return 1;
    }
    const qreal ratio = app.devicePixelRatio();
    const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);

    int failures = 0;
    for (const std::string &id : wanted) {
        const QString name = QString::fromStdString(id);
        windows.show(id);
        vantor::FormWindow *window = windows.window(id);
        QCoreApplication::processEvents();
        // A window larger than the screen is shrunk to it and scrolls, and would be pictured
        // as a small screen shows it, not whole.
        const QRect room = window->screen()->availableGeometry();
        const QString file = folder.filePath(name + suffix + QStringLiteral(".png"));
        if (window->scrollArea() != nullptr) {
            std::fprintf(stderr, "screenshots: %s (%d x %d) does not fit the screen (%d x %d)\n", qPrintable(name),
                         window->formSize().width(), window->formSize().height(), room.width(), room.height());
            ++failures;
        } else if (!vantor::savePicture(window->grab().toImage(), file)) {
            std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(file));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
        windows.unload(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return failures == 0 ? 0 : 1;
}
