// The main window's links on Windows: the explorer of the Windows folder named by %windir% is
// started with the quoted address as its only argument, and nothing else. A stand-in explorer
// in a folder of the test's own records how it was started.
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
};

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
    // A Windows folder with a blank in its name, as the quoted program must survive it.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString windir = root.filePath(QStringLiteral("Win dows"));
    QVERIFY(QDir().mkpath(windir));
    const QString explorer = QDir(windir).filePath(QStringLiteral("explorer.exe"));
    QVERIFY(
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VANTOR_STAND_IN)), explorer));
    qputenv("windir", (QDir::toNativeSeparators(windir) + windirEnd).toUtf8());

    SystemLinkOpener opener;
    bool failed = false;
    opener.open(address.toStdString(), [&failed] { failed = true; });

    QFile record(QDir(windir).filePath(QStringLiteral("launch.txt")));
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

QTEST_GUILESS_MAIN(LinkLaunchWindowsTest)
#include "link_launch_windows_test.moc"
