// Starting the browser: no shell in between, no waiting, and only for web addresses.
#include "shell/link_opener.h"

#include "common/qt_text.h"
#include "shell/link_launch.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace vantor {

bool SystemLinkOpener::open(std::string_view address)
{
    if (!isWebAddress(address))
        return false;
#ifdef Q_OS_WIN
    const auto launch = windowsBrowserLaunch(toUtf8(qEnvironmentVariable("windir")), address);
    if (launch) {
        QProcess process;
        process.setProgram(toQString(launch->program));
        // The quoted address is the whole command line after the program, exactly as written.
        process.setNativeArguments(toQString(launch->argument));
        if (process.startDetached())
            return true;
    }
#endif
    // False at once where the desktop has no handler for web addresses. What the browser does
    // once started (no network, a page that is gone) is its own concern.
    return QDesktopServices::openUrl(QUrl(toQString(address), QUrl::StrictMode));
}

}  // namespace vantor
