// The shell's tables and the rules for which addresses reach a browser, and how.
#include "shell/link_launch.h"
#include "shell/main_forms.h"
#include "common/window_id.h"

#include <QTest>

#include <algorithm>
#include <set>

using namespace vantor;

class ShellDataTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowHasItsOwnName();
    void everyToolButtonUnloadsItsOwnTarget();
    void webAddresses_data();
    void webAddresses();
    void windowsLaunchesExplorerWithTheQuotedAddress_data();
    void windowsLaunchesExplorerWithTheQuotedAddress();
};

void ShellDataTest::everyWindowHasItsOwnName()
{
    std::set<std::string_view> names;
    for (WindowId id : kAllWindows)
        names.insert(windowName(id));
    QCOMPARE(names.size(), std::size_t(21));
    QCOMPARE(windowName(WindowId::MPenalty), std::string_view("m_penalty"));
    QCOMPARE(windowName(WindowId::Statcalc6), std::string_view("statcalc6"));
    QCOMPARE(windowName(WindowId::Txtsm), std::string_view("txtsm"));
}

void ShellDataTest::everyToolButtonUnloadsItsOwnTarget()
{
    // Otherwise a second press would bring back the old window instead of a fresh one.
    QCOMPARE(kMenuEntries.size(), std::size_t(8));
    for (const MenuEntry &entry : kMenuEntries)
        QVERIFY2(std::ranges::find(entry.unloadFirst, entry.target) != entry.unloadFirst.end(), entry.button.data());
}

void ShellDataTest::webAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://blog.example.com/vantor" << true;
    QTest::newRow("http, upper case scheme") << "HTTP://cafe.example.com/x?a=1&b=2" << true;
    QTest::newRow("hangul path") << "https://example.com/게시판" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("program path") << "C:\\Windows\\system32\\calc.exe" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("host missing before path") << "https:///etc" << false;
    QTest::newRow("quote breaks out of the argument") << "https://example.com/\" /select,calc" << false;
    QTest::newRow("backslash would escape the closing quote") << "https://example.com/a\\" << false;
    QTest::newRow("backslash inside") << "https://example.com\\path" << false;
    QTest::newRow("blank") << "https://example.com/a b" << false;
    QTest::newRow("line break") << "https://example.com/\r\nx" << false;
    QTest::newRow("scheme without slashes") << "https:example.com" << false;
    QTest::newRow("empty") << "" << false;
}

void ShellDataTest::webAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QCOMPARE(isWebAddress(address.toStdString()), opened);
}

void ShellDataTest::windowsLaunchesExplorerWithTheQuotedAddress_data()
{
    QTest::addColumn<QString>("windir");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("program");  // empty: nothing is started
    QTest::addColumn<QString>("argument");
    QTest::newRow("usual") << "C:\\WINDOWS" << "https://blog.example.com/vantor" << "C:\\WINDOWS\\explorer.exe"
                           << "\"https://blog.example.com/vantor\"";
    QTest::newRow("windir with trailing backslash") << "D:\\Win\\" << "http://a.example.com" << "D:\\Win\\explorer.exe"
                                                    << "\"http://a.example.com\"";
    QTest::newRow("ampersand stays inside the quotes") << "C:\\Windows" << "https://a.example.com/?x=1&y=2"
                                                       << "C:\\Windows\\explorer.exe" << "\"https://a.example.com/?x=1&y=2\"";
    QTest::newRow("no windir") << "" << "https://a.example.com" << "" << "";
    QTest::newRow("not a web address") << "C:\\Windows" << "C:\\Windows\\system32\\cmd.exe" << "" << "";
}

void ShellDataTest::windowsLaunchesExplorerWithTheQuotedAddress()
{
    QFETCH(QString, windir);
    QFETCH(QString, address);
    QFETCH(QString, program);
    QFETCH(QString, argument);
    const auto launch = windowsBrowserLaunch(windir.toStdString(), address.toStdString());
    if (program.isEmpty()) {
        QVERIFY(!launch);
        return;
    }
    QVERIFY(launch);
    QCOMPARE(QString::fromStdString(launch->program), program);
    QCOMPARE(QString::fromStdString(launch->argument), argument);
}

QTEST_APPLESS_MAIN(ShellDataTest)
#include "shell_data_test.moc"
