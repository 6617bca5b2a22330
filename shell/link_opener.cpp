// Starting the browser: no shell in between, no waiting, only for web addresses, one opener per
// link at a time.
#include "shell/link_opener.h"

#include "common/qt_text.h"
#include "shell/link_launch.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>
#include <utility>

#ifdef Q_OS_WIN
#include <QWinEventNotifier>

#include <windows.h>
#endif

namespace vantor {

namespace {

#ifdef Q_OS_WIN
// Tells when a detached process ends, from its handle; ended runs once, on the interface thread.
class ProcessEnd final : public QWinEventNotifier {
public:
    ProcessEnd(::HANDLE process, std::function<void()> ended, QObject *parent)
        : QWinEventNotifier(process, parent), m_process(process)
    {
        connect(this, &QWinEventNotifier::activated, this, [this, ended = std::move(ended)] {
            setEnabled(false);
            deleteLater();
            ended();
        });
    }
    ~ProcessEnd() override { CloseHandle(m_process); }
    ProcessEnd(const ProcessEnd &) = delete;
    ProcessEnd &operator=(const ProcessEnd &) = delete;

private:
    ::HANDLE m_process;
};

// Runs ended once the process of that id has ended, or at once where it has already gone.
void watchUntilEnd(QObject &parent, qint64 id, std::function<void()> ended)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(id));
    if (process == nullptr) {
        ended();
        return;
    }
    new ProcessEnd(process, std::move(ended), &parent);
}
#else
// Starts the opener and tells, once, how it ended: opened for a normal exit with status 0,
// not for an error status, a crash or a start that failed (perhaps inside start itself, for
// want of descriptors or processes). The process is a child of parent until it ends.
void startWatched(QObject &parent, const QString &opener, const QString &address, std::function<void(bool)> ended)
{
    auto *process = new QProcess(&parent);
    process->setProgram(opener);
    process->setArguments({address});
    // The browser it starts inherits the program's own output and no input, not pipes that close
    // when the program ends.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // A crash comes as errorOccurred and then finished, a failed start as errorOccurred alone
    // (twice, where the input redirection failed): the first that decides tells.
    auto end = std::make_shared<std::function<void(bool)>>(std::move(ended));
    auto tell = [process, end](bool opened) {
        if (!*end)
            return;
        process->disconnect();
        process->deleteLater();
        std::exchange(*end, {})(opened);
    };
    QObject::connect(process, &QProcess::finished, process, [tell](int exitCode, QProcess::ExitStatus status) {
        tell(status == QProcess::NormalExit && exitCode == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [tell](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            tell(false);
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
    // The opener of this link still runs, or the player is being told that it failed.
    if (m_busy.contains(address))
        return;
    const std::string link(address);
    m_busy.insert(link);
    if (!isWebAddress(address)) {
        failedToOpen(link, std::move(failed));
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
        qint64 id = 0;
        // Not waited for, only watched: the explorer hands the address on and ends, and a
        // click in the meantime starts no second one.
        if (process.startDetached(&id)) {
            watchUntilEnd(m_openers, id, [this, link] { opened(link); });
            return;
        }
    }
#else
    // The toolkit starts xdg-open too, but detached, and so takes its start for success.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        startWatched(m_openers, opener, text, [this, link, failed = std::move(failed)](bool wasOpened) mutable {
            if (wasOpened)
                opened(link);
            else
                failedToOpen(link, std::move(failed));
        });
        return;
    }
#endif
    // Fails at once where the desktop has no handler for web addresses. What the browser does
    // once started (no network, a page that is gone) is its own concern.
    if (QDesktopServices::openUrl(QUrl(text, QUrl::StrictMode)))
        opened(link);
    else
        failedToOpen(link, std::move(failed));
}

void SystemLinkOpener::opened(const std::string &address)
{
    m_busy.erase(address);
}

void SystemLinkOpener::failedToOpen(const std::string &address, std::function<void()> failed)
{
    // Never told from inside the call that found it (a click, an opener's start): the message
    // box it shows runs an event loop of its own, which must not run inside those.
    m_failures.push_back({address, std::move(failed)});
    QMetaObject::invokeMethod(
        &m_openers, [this] { tellFailures(); }, Qt::QueuedConnection);
}

void SystemLinkOpener::tellFailures()
{
    // A failure that comes while another is being told (its message up, in that message's
    // event loop) waits for it: the messages come one after another, never one over another.
    if (m_telling)
        return;
    m_telling = true;
    while (!m_failures.empty()) {
        Failure next = std::move(m_failures.front());
        m_failures.pop_front();
        next.failed();
        // Only now may the link be clicked again.
        m_busy.erase(next.address);
    }
    m_telling = false;
}

}  // namespace vantor
