// The shell's tables and the rules for which addresses reach a browser, and how.
#include "shell/addresses.h"
#include "shell/link_launch.h"
#include "shell/main_table.h"

#include <QProcess>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <set>

using namespace vantor;

class ShellDataTest : public QObject {
    Q_OBJECT
private slots:
    void everyToolButtonUnloadsItsOwnTarget();
    void webAddresses_data();
    void webAddresses();
    void configuredAddressesOpen();
    void windowsLaunchesExplorerWithTheQuotedAddress_data();
    void windowsLaunchesExplorerWithTheQuotedAddress();
};

void ShellDataTest::everyToolButtonUnloadsItsOwnTarget()
{
    // Otherwise a second press would bring back the old window instead of a fresh one.
    QCOMPARE(kMenuEntries.size(), std::size_t(8));
    // The target has to be among the windows its own button unloads first; the list may name
    // others as well.
    for (const MenuEntry &entry : kMenuEntries)
        QVERIFY2(std::ranges::find(entry.unloadFirst, entry.target) != entry.unloadFirst.end(), entry.button.data());
}

void ShellDataTest::webAddresses_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << QByteArray("https://blog.example.com/vantor") << true;
    QTest::newRow("http, upper case scheme") << QByteArray("HTTP://cafe.example.com/x?a=1&b=2") << true;
    QTest::newRow("host alone") << QByteArray("https://example.com") << true;
    QTest::newRow("query or fragment without a path") << QByteArray("https://a.example.com?x=1#top") << true;
    QTest::newRow("hangul path") << QByteArray("https://example.com/게시판") << true;
    QTest::newRow("the reserved characters")
        << QByteArray("https://a-1.example.com/p;q=1,2/~x_y.(1)!$'*+@:[x]?a=b&c#f#g") << true;
    QTest::newRow("percent escapes") << QByteArray("https://a.example.com/100%25/%ed%95%9C") << true;
    QTest::newRow("2,000 bytes") << "https://a.example.com/" + QByteArray(2000 - 22, 'x') << true;
    QTest::newRow("2,001 bytes") << "https://a.example.com/" + QByteArray(2001 - 22, 'x') << false;
    // Far beyond what a regular expression that recurses per character survives, in CMake or
    // on a thread's stack.
    QTest::newRow("60,000 bytes") << "https://a.example.com/" + QByteArray(60000 - 22, 'x') << false;
    QTest::newRow("label of 63 bytes") << "https://" + QByteArray(63, 'a') + ".example.com/" << true;
    QTest::newRow("label of 64 bytes") << "https://" + QByteArray(64, 'a') + ".example.com/" << false;
    QTest::newRow("last label of 64 bytes") << "https://example." + QByteArray(64, 'a') << false;
    // A host the browsers read as an IPv4 address, by its last label.
    QTest::newRow("host as one decimal number") << QByteArray("https://2130706433/") << false;
    QTest::newRow("host as a hexadecimal number") << QByteArray("http://0x7f000001/") << false;
    QTest::newRow("host zero") << QByteArray("https://0/") << false;
    QTest::newRow("dotted IPv4 address") << QByteArray("https://127.0.0.1/") << false;
    QTest::newRow("hexadecimal last label") << QByteArray("https://a.b.0X1f") << false;
    QTest::newRow("0x alone as the last label") << QByteArray("https://example.0x/") << false;
    QTest::newRow("digits in other labels") << QByteArray("https://1.2.3.example.com/") << true;
    QTest::newRow("last label with digits and letters") << QByteArray("https://example.123abc/") << true;
    QTest::newRow("0x label before the last") << QByteArray("https://0x7f.example.com/") << true;
    QTest::newRow("lone percent") << QByteArray("https://a.example.com/100%") << false;
    QTest::newRow("percent without hex digits") << QByteArray("https://a.example.com/%zz") << false;
    QTest::newRow("percent with one hex digit") << QByteArray("https://a.example.com/%e") << false;
    QTest::newRow("file") << QByteArray("file:///etc/passwd") << false;
    QTest::newRow("ftp") << QByteArray("ftp://example.com/") << false;
    QTest::newRow("javascript") << QByteArray("javascript:alert(1)") << false;
    QTest::newRow("program path") << QByteArray("C:\\Windows\\system32\\calc.exe") << false;
    QTest::newRow("no host") << QByteArray("https://") << false;
    QTest::newRow("host missing before path") << QByteArray("https:///host") << false;
    QTest::newRow("empty label") << QByteArray("https://a..example.com/") << false;
    QTest::newRow("label starting with a hyphen") << QByteArray("https://-a.example.com/") << false;
    QTest::newRow("label ending with a hyphen") << QByteArray("https://a-.example.com/") << false;
    QTest::newRow("dot after the host") << QByteArray("https://example.com./") << false;
    QTest::newRow("user before the host") << QByteArray("https://user@example.com/") << false;
    QTest::newRow("port") << QByteArray("https://example.com:8080/") << false;
    QTest::newRow("hangul host") << QByteArray("https://게시판.com/") << false;
    QTest::newRow("scheme without slashes") << QByteArray("https:example.com") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("quote breaks out of the argument") << QByteArray("https://example.com/\" /select,calc") << false;
    QTest::newRow("backslash would escape the closing quote") << QByteArray("https://example.com/a\\") << false;
    QTest::newRow("backslash in the host") << QByteArray("https://example.com\\path") << false;
    for (const char *character : {"|", "{", "}", "^", "<", ">", "`"})
        QTest::addRow("%s", character) << "https://example.com/a" + QByteArray(character) << false;
    QTest::newRow("blank") << QByteArray("https://example.com/a b") << false;
    QTest::newRow("tab") << QByteArray("https://example.com/a\tb") << false;
    QTest::newRow("line break") << QByteArray("https://example.com/\r\nx") << false;
    QTest::newRow("control character") << QByteArray("https://example.com/\x01") << false;
    QTest::newRow("delete") << QByteArray("https://example.com/\x7f") << false;
    QTest::newRow("NUL, which no build setting holds") << QByteArray("https://example.com/\0x", 22) << false;
}

void ShellDataTest::webAddresses()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, opened);
    // Judged on a thread with a small stack (256 KiB, a fraction of what Windows gives the
    // program's main thread): a check whose depth grows with the address, as a regular
    // expression's that recurses per character, crashes here on the longest addresses.
    bool accepted = !opened;
    const auto judge
        = [&] { accepted = isWebAddress(std::string_view(address.constData(), std::size_t(address.size()))); };
#if QT_CONFIG(thread)
    const std::unique_ptr<QThread> thread(QThread::create(judge));
    thread->setStackSize(256 * 1024);
    thread->start();
    QVERIFY(thread->wait(10000));
#else
    judge();  // a page has one thread
#endif
    QCOMPARE(accepted, opened);
    // Whatever opens also passes the toolkit's strict reading, the last way to a browser, so
    // that no address the rule takes is refused there and blamed on the browser.
    if (opened) {
        const QUrl url(QString::fromUtf8(address), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QVERIFY(!url.host().isEmpty());
    }
    if (address.contains('\0'))
        return;
    if (QByteArrayView(VANTOR_CMAKE_COMMAND).isEmpty())
        QSKIP("cross-built: the build's verdict comes from the build machine's CMake, which this test cannot start");
#if QT_CONFIG(process)  // a browser has none; cross-built as well, it skipped above
    // And the build, which applies the same rule to the address settings, gives the same verdict.
    QProcess cmake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTOR_ADDRESS"), QString::fromUtf8(address));
    cmake.setProcessEnvironment(environment);
    cmake.start(QStringLiteral(VANTOR_CMAKE_COMMAND),
                {QStringLiteral("-P"), QStringLiteral(VANTOR_WEB_ADDRESS_VERDICT_SCRIPT)});
    QVERIFY(cmake.waitForFinished(10000));
    QCOMPARE(cmake.exitCode(), 0);
    QCOMPARE(cmake.readAllStandardError().trimmed(), opened ? QByteArray("accepted") : QByteArray("refused"));
#endif
}

void ShellDataTest::configuredAddressesOpen()
{
    // The build checked them by the same rule; here the program's side of it.
    const AddressSettings addresses = builtInAddresses();
    // The guildCafeShown setting is left out: it is a text to display and may lack a scheme, as
    // cafe.example.org/guild does in the suite's test addresses.
    for (std::string_view address : {addresses.makerBlog, addresses.guildCafe, addresses.monsterLevelArticle})
        QVERIFY2(isWebAddress(address), std::string(address).c_str());
}

void ShellDataTest::windowsLaunchesExplorerWithTheQuotedAddress_data()
{
    QTest::addColumn<QString>("windir");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("program");  // empty: nothing is started
    QTest::addColumn<QString>("argument");
    // clang-format off
    QTest::newRow("usual") << "C:\\WINDOWS" << "https://blog.example.com/vantor" << "C:\\WINDOWS\\explorer.exe"
                           << "\"https://blog.example.com/vantor\"";
    QTest::newRow("windir with trailing backslash") << "D:\\Win\\" << "http://a.example.com" << "D:\\Win\\explorer.exe"
                                                    << "\"http://a.example.com\"";
    QTest::newRow("ampersand stays inside the quotes") << "C:\\Windows" << "https://a.example.com/?x=1&y=2"
                                                       << "C:\\Windows\\explorer.exe" << "\"https://a.example.com/?x=1&y=2\"";
    QTest::newRow("no windir") << "" << "https://a.example.com" << "" << "";
    // The launch applies the address rule itself, so a program path yields no launch even with a
    // good windir.
    QTest::newRow("not a web address") << "C:\\Windows" << "C:\\Windows\\system32\\cmd.exe" << "" << "";
    // clang-format on
}

void ShellDataTest::windowsLaunchesExplorerWithTheQuotedAddress()
{
    QFETCH(QString, windir);
    QFETCH(QString, address);
    QFETCH(QString, program);
    QFETCH(QString, argument);
    const auto launch = windowsBrowserLaunch(windir.toStdString(), address.toStdString());
    // With an empty program column the result must hold nothing, and returning here keeps the code
    // below from dereferencing it.
    if (program.isEmpty()) {
        QVERIFY(!launch);
        return;
    }
    QVERIFY(launch);
    QCOMPARE(QString::fromStdString(launch->program), program);
    QCOMPARE(QString::fromStdString(launch->argument), argument);
}

// No application object is created; the CMake run manages without an event loop because
// waitForFinished blocks.
QTEST_APPLESS_MAIN(ShellDataTest)
#include "shell_data_test.moc"
