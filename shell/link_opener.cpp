// Starting the browser: no shell in between, no waiting, and only for web addresses.
#include "shell/link_opener.h"

#include "common/qt_text.h"
#include "shell/link_launch.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace vantor {

namespace {

#ifndef Q_OS_WIN
// Starts the opener and reports its failure when it ends: with an error status, killed, or not
// started at all. The process is a child of parent until it ends.
void startWatched(QObject &parent, const QString &opener, const QString &address, std::function<void()> failed)
{
    auto *process = new QProcess(&parent);
    process->setProgram(opener);
    process->setArguments({address});
    // The browser it starts inherits the program's own output and no input, not pipes that close
    // when the program ends.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // A crash comes as errorOccurred and then finished, a failed start as errorOccurred alone:
    // each failure is reported once.
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed = std::move(failed)](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         failed();
                     });
    process->start();
}
#endif

}  // namespace

SystemLinkOpener::SystemLinkOpener() = default;

SystemLinkOpener::~SystemLinkOpener()
{
    // An opener still running when the program ends waits, most likely, for the browser it
    // started, which is its child and stays open. Ended here, quietly and at once, it neither
    // reports anything nor keeps the program from ending.
    for (auto *process : m_openers.findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

void SystemLinkOpener::open(std::string_view address, std::function<void()> failed)
{
    if (!isWebAddress(address)) {
        failed();
        return;
    }
    const QString text = toQString(address);
#ifdef Q_OS_WIN
    const auto launch = windowsBrowserLaunch(toUtf8(qEnvironmentVariable("windir")), address);
    if (launch) {
        QProcess process;
        process.setProgram(toQString(launch->program));
        // The quoted address is the whole command line after the program, exactly as written.
        process.setNativeArguments(toQString(launch->argument));
        if (process.startDetached())
            return;
    }
#else
    // The toolkit starts xdg-open too, but detached, and so takes its start for success.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        startWatched(m_openers, opener, text, std::move(failed));
        return;
    }
#endif
    // Fails at once where the desktop has no handler for web addresses. What the browser does
    // once started (no network, a page that is gone) is its own concern.
    if (!QDesktopServices::openUrl(QUrl(text, QUrl::StrictMode)))
        failed();
}

}  // namespace vantor
