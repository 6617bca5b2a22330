// The main window's links on Windows: the explorer of the Windows folder named by %windir% is
// started with the quoted address as its only argument, and nothing else, and not again while
// it runs. A stand-in explorer in a folder of the test's own records how it was started.
#include "shell/link_opener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace vantor;

class LinkLaunchWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void startsExplorerOfWindirWithQuotedAddress_data();
    void startsExplorerOfWindirWithQuotedAddress();
    void noSecondExplorerWhileTheFirstRuns();
};

namespace {

// A Windows folder of its own, with a blank in its name as the quoted program must survive it,
// holding the stand-in as its explorer.exe; %windir% names it.
class StandInWindows {
public:
    explicit StandInWindows(const QString &windirEnd = QString())
        : m_windir(m_root.filePath(QStringLiteral("Win dows")))
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir().mkpath(m_windir));
        QVERIFY(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VANTOR_STAND_IN)),
                            explorer()));
        qputenv("windir", (QDir::toNativeSeparators(m_windir) + windirEnd).toUtf8());
    }
    QString explorer() const { return QDir(m_windir).filePath(QStringLiteral("explorer.exe")); }
    QString file(const QString &name) const { return QDir(m_windir).filePath(name); }
    // How often an explorer started.
    int starts() const
    {
        QFile record(file(QStringLiteral("starts.txt")));
        return record.open(QIODevice::ReadOnly) ? int(record.readAll().count("started\n")) : 0;
    }

private:
    QTemporaryDir m_root;
    QString m_windir;
};

}  // namespace

void LinkLaunchWindowsTest::startsExplorerOfWindirWithQuotedAddress_data()
{
    QTest::addColumn<QString>("windirEnd");
    QTest::addColumn<QString>("address");
    // clang-format off
    QTest::newRow("blog") << "" << "https://vantor.example.com";
    // Characters a shell would take for its own reach the explorer as they are.
    QTest::newRow("query") << "" << "https://cafe.example.com/mintyfox?page=1&sort=new%20first";
    QTest::newRow("Hangul path") << "" << "http://cafe.example.com/길드/공지";
    QTest::newRow("windir with trailing backslash") << "\\" << "https://vantor.example.com/monster-levels";
    // clang-format on
}

void LinkLaunchWindowsTest::startsExplorerOfWindirWithQuotedAddress()
{
    QFETCH(QString, windirEnd);
    QFETCH(QString, address);
    const StandInWindows windows(windirEnd);
    const QString explorer = windows.explorer();

    SystemLinkOpener opener;
    bool failed = false;
    opener.open(address.toStdString(), [&failed] { failed = true; });

    QFile record(windows.file(QStringLiteral("launch.txt")));
    // The record appears by a rename; for a moment after it the stand-in's handle on it, opened
    // for the rename, still refuses readers, so the test tries until it can read.
    // (The macro evaluates its condition once more after the wait, hence the flag.)
    bool opened = false;
    QTRY_VERIFY_WITH_TIMEOUT(opened || (opened = record.open(QIODevice::ReadOnly)), 30000);
    QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 3);
    QCOMPARE(QFileInfo(QDir::fromNativeSeparators(lines[0])).canonicalFilePath(),
             QFileInfo(explorer).canonicalFilePath());
    // The command line: the program in quotes (its folder has a blank), blanks, then the quoted
    // address as written, nothing more.
    const QString commandLine = lines[1];
    QVERIFY2(commandLine.startsWith(QLatin1Char('"')), qPrintable(commandLine));
    const qsizetype programEnd = commandLine.indexOf(QLatin1Char('"'), 1);
    QVERIFY(programEnd > 0);
    const QString rest = commandLine.mid(programEnd + 1);
    QVERIFY2(rest.startsWith(QLatin1Char(' ')), qPrintable(commandLine));
    QCOMPARE(rest.trimmed(), QStringLiteral("\"%1\"").arg(address));
    QCOMPARE(lines[2], address);
    QVERIFY(!failed);
}

void LinkLaunchWindowsTest::noSecondExplorerWhileTheFirstRuns()
{
    const StandInWindows windows;
    // An explorer that takes two seconds to hand the address on and end.
    qputenv("VANTOR_STAND_IN_WAIT_MS", "2000");
    SystemLinkOpener opener;
    int failures = 0;
    const auto click = [&] { opener.open("https://vantor.example.com", [&failures] { ++failures; }); };
    for (int i = 0; i < 20; ++i)
        click();
    QTRY_COMPARE_WITH_TIMEOUT(windows.starts(), 1, 30000);
    QTest::qWait(500);
    QCOMPARE(windows.starts(), 1);
    // Once it has ended, the next click starts the next one, and only one.
    QTRY_VERIFY_WITH_TIMEOUT((click(), windows.starts() == 2), 30000);
    QTest::qWait(500);
    QCOMPARE(windows.starts(), 2);
    QCOMPARE(failures, 0);
    qunsetenv("VANTOR_STAND_IN_WAIT_MS");
    // Its folder goes once the last one has ended and its program can be removed.
    bool removed = false;
    QTRY_VERIFY_WITH_TIMEOUT(removed || (removed = QFile::remove(windows.explorer())), 30000);
}

QTEST_GUILESS_MAIN(LinkLaunchWindowsTest)
#include "link_launch_windows_test.moc"
