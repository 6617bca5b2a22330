// Renders windows of the suite into PNGs, each built and opened as the program does it: through
// the window manager and the suite's factory, with the interface font, at its design-time values.
// Usage: screenshots <folder> [window name ...]   (every window when none is named)
// A picture is named after its window, with "@2x" at 200 % and so on; scripts/screenshots runs it.
#include "common/app_look.h"
#include "common/form_window.h"
#include "common/messenger.h"
#include "common/qt_text.h"
#include "common/window_id.h"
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
#include <optional>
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

std::optional<vantor::WindowId> windowNamed(const QString &name)
{
    for (vantor::WindowId id : vantor::kAllWindows) {
        if (name == vantor::toQString(vantor::windowName(id)))
            return id;
    }
    return std::nullopt;
}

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
    std::vector<vantor::WindowId> wanted;
    for (const QString &name : arguments.mid(1)) {
        const auto id = windowNamed(name);
        if (!id) {
            std::fprintf(stderr, "screenshots: no window is called %s\n", qPrintable(name));
            return 2;
        }
        wanted.push_back(*id);
    }
    if (wanted.empty())
        wanted.assign(vantor::kAllWindows.begin(), vantor::kAllWindows.end());

    const QDir folder(arguments.first());
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "screenshots: cannot make the folder %s\n", qPrintable(folder.path()));
        return 1;
    }
    const qreal ratio = app.devicePixelRatio();
    const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);

    SilentMessenger messenger;
    NoBrowser links;
    const vantor::Services services{messenger, links, vantor::builtInAddresses()};
    vantor::WindowManager windows([] {});
    vantor::registerWindows(windows, services);

    int failures = 0;
    for (vantor::WindowId id : wanted) {
        const QString name = vantor::toQString(vantor::windowName(id));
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
