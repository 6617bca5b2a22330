// The menu's links through the system's opener, with stand-ins for xdg-open first on the PATH: a
// click never waits for the opener, and an opener that gives up brings the address.
#include "common/app_look.h"
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "shell/link_opener.h"
#include "shell/suite.h"
#include "shell/window_manager.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>

using namespace vantor;
using testing::RecordingMessenger;

namespace {

constexpr AddressSettings kTestAddresses{
    .makerBlog = "https://blog.example.org/m",
    .guildCafeShown = "cafe.example.org/guild",
    .guildCafe = "https://cafe.example.org/guild-home",
    .monsterLevelArticle = "https://blog.example.org/maker/levels",
};

// The PATH the tests found, behind each stand-in.
QByteArray g_path;

const Message kCafeNotOpened{"웹 브라우저를 열 수 없습니다.\r\n아래 주소를 복사해서 브라우저에서 직접 열어 주세요.\r\n"
                             "https://cafe.example.org/guild-home",
                             MessageKind::Information};

// An xdg-open in a folder of its own that notes its process and arguments there, then does
// what it is told.
class StandInOpener {
public:
    explicit StandInOpener(const QByteArray &then)
    {
        QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "here=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$#\" \"$@\" > \"$here/arguments.new\"\n"
                     "echo $$ > \"$here/pid\"\n"
                     "mv \"$here/arguments.new\" \"$here/arguments\"\n"
                     + then + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Puts this opener first on the PATH.
    void install() const { qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + g_path); }
    bool started() const { return QFile::exists(m_folder.filePath(QStringLiteral("arguments"))); }
    QByteArray arguments() const { return read(QStringLiteral("arguments")); }
    // Whether its process is still there; false once it has ended and been collected.
    bool running() const { return ::kill(read(QStringLiteral("pid")).trimmed().toInt(), 0) == 0; }

private:
    QByteArray read(const QString &name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir m_folder;
};

}  // namespace

class LinkOpenerTest : public testing::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void theOpenersEndDecides_data();
    void theOpenersEndDecides();
    void anOpenerThatNeverEndsHoldsNothingBack();
    void aRefusedAddressStartsNothing();

private:
    QLabel *link(const char *name) const { return m_windows->window("main")->findChild<QLabel *>(name); }

    RecordingMessenger m_messenger;
    std::unique_ptr<SystemLinkOpener> m_links;
    ClassChoices m_classChoices;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<WindowManager> m_windows;
    void cleanupWindows() override;
};

void LinkOpenerTest::initTestCase()
{
    applyApplicationLook(*static_cast<QApplication *>(QCoreApplication::instance()));
    g_path = qgetenv("PATH");
}

void LinkOpenerTest::init()
{
    m_messenger.messages.clear();
    m_links = std::make_unique<SystemLinkOpener>();
    m_services = std::make_unique<Services>(Services{m_messenger, *m_links, kTestAddresses, m_classChoices});
    m_windows = std::make_unique<WindowManager>(suiteCatalogue(*m_services), [] {});
    m_windows->show("main");
}

void LinkOpenerTest::cleanupWindows()
{
    m_windows.reset();
    m_links.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qputenv("PATH", g_path);
}

void LinkOpenerTest::theOpenersEndDecides_data()
{
    QTest::addColumn<QByteArray>("then");
    QTest::addColumn<bool>("reported");
    QTest::newRow("exit 0: a browser took it") << QByteArray("exit 0") << false;
    QTest::newRow("exit 3: no method available") << QByteArray("exit 3") << true;
    QTest::newRow("exit 4: the action failed") << QByteArray("exit 4") << true;
    QTest::newRow("killed") << QByteArray("kill -KILL $$") << true;
}

void LinkOpenerTest::theOpenersEndDecides()
{
    QFETCH(QByteArray, then);
    QFETCH(bool, reported);
    StandInOpener opener(then);
    opener.install();

    QTest::mouseClick(link("Label2"), Qt::LeftButton);
    QVERIFY(m_messenger.messages.empty());
    // Once it has ended, the player hears of it only if it gave up.
    QTRY_VERIFY(opener.started() && !opener.running());
    QCoreApplication::processEvents();
    QCOMPARE(m_messenger.messages, reported ? std::vector{kCafeNotOpened} : std::vector<Message>{});
    // The full address, as its one argument.
    QCOMPARE(opener.arguments(), QByteArray("1\nhttps://cafe.example.org/guild-home\n"));
}

void LinkOpenerTest::anOpenerThatNeverEndsHoldsNothingBack()
{
    // An opener that waits for the browser it started, as xdg-open does on some desktops.
    StandInOpener waiting("exec sleep 600");
    waiting.install();
    QTest::mouseClick(link("Label1"), Qt::LeftButton);
    QTRY_VERIFY(waiting.started());
    QVERIFY(waiting.running());

    // A second link whose opener gives up meanwhile brings its message at once.
    StandInOpener failing("exit 3");
    failing.install();
    QTest::mouseClick(link("Label2"), Qt::LeftButton);
    QTRY_COMPARE(m_messenger.messages, std::vector{kCafeNotOpened});
    QVERIFY(waiting.running());

    // At the program's end the waiting opener goes with it, without a message.
    m_windows.reset();
    m_links.reset();
    QVERIFY(!waiting.running());
    QCOMPARE(m_messenger.messages.size(), std::size_t(1));
}

void LinkOpenerTest::aRefusedAddressStartsNothing()
{
    StandInOpener opener("exit 0");
    opener.install();
    int failures = 0;
    m_links->open("javascript:alert(1)", [&failures] { ++failures; });
    QCOMPARE(failures, 1);
    QTest::qWait(100);
    QVERIFY(!opener.started());
}

QTEST_MAIN(LinkOpenerTest)
#include "link_opener_test.moc"
