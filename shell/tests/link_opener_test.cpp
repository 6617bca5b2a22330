// The menu's links through the system's opener, with stand-ins for xdg-open first on the PATH: a
// click never waits for the opener, an opener that gives up brings the address, and however
// often the player clicks there is at most one opener and one message per link, one message at
// a time, even with no descriptor left to start one. The runs print what they left behind.
#include "common/app_look.h"
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "shell/link_opener.h"
#include "shell/suite.h"
#include "shell/window_manager.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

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
const Message kBlogNotOpened{"웹 브라우저를 열 수 없습니다.\r\n아래 주소를 복사해서 브라우저에서 직접 열어 주세요.\r\n"
                             "https://blog.example.org/m",
                             MessageKind::Information};

// What a run leaves in this process, for the figures the runs print.
struct Footprint {
    int children = 0;     // processes it started that are still there
    int descriptors = 0;  // its open descriptors
    long residentKiB = 0;

    static Footprint now()
    {
        Footprint footprint;
        const QStringList threads
            = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &thread : threads) {
            QFile children(QStringLiteral("/proc/self/task/%1/children").arg(thread));
            if (children.open(QIODevice::ReadOnly))
                footprint.children
                    += int(QString::fromLatin1(children.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        }
        footprint.descriptors
            = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    footprint.residentKiB = line.mid(6).trimmed().split(' ').first().toLong();
            }
        }
        return footprint;
    }
    QString text() const
    {
        return QStringLiteral("%1 children, %2 descriptors, %3 kB resident")
            .arg(children)
            .arg(descriptors)
            .arg(residentKiB);
    }
};

// Allows only spare descriptors beyond those open now while it lasts, as a program that has run
// out of them finds itself (ulimit -n).
class DescriptorsUsedUp {
public:
    explicit DescriptorsUsedUp(int spare)
    {
        getrlimit(RLIMIT_NOFILE, &m_before);
        // Descriptors are handed out lowest first: the next one would be the lowest free.
        const int next = ::dup(0);
        ::close(next);
        rlimit none = m_before;
        none.rlim_cur = rlim_t(next + spare);
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~DescriptorsUsedUp() { setrlimit(RLIMIT_NOFILE, &m_before); }
    DescriptorsUsedUp(const DescriptorsUsedUp &) = delete;
    DescriptorsUsedUp &operator=(const DescriptorsUsedUp &) = delete;

private:
    rlimit m_before{};
};

// An xdg-open in a folder of its own that notes its process and arguments there, and each start
// on a line of its own, then does what it is told ($here is its folder).
class StandInOpener {
public:
    explicit StandInOpener(const QByteArray &then)
    {
        QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "here=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$#\" \"$@\" > \"$here/arguments.$$\"\n"
                     "echo $$ > \"$here/pid\"\n"
                     "echo $$ >> \"$here/starts\"\n"
                     "mv \"$here/arguments.$$\" \"$here/arguments\"\n"
                     + then + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Puts this opener first on the PATH.
    void install() const { qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + g_path); }
    bool started() const { return QFile::exists(m_folder.filePath(QStringLiteral("arguments"))); }
    QByteArray arguments() const { return read(QStringLiteral("arguments")); }
    int starts() const { return int(read(QStringLiteral("starts")).count('\n')); }
    // What an opener does that waits for go(), then ends with the status given.
    static QByteArray untilGo(int status)
    {
        return "while [ ! -e \"$here/go\" ]; do sleep 0.05; done; exit " + QByteArray::number(status);
    }
    // Creates the file "go" in its folder, which an opener may wait for.
    void go() const
    {
        QFile file(m_folder.filePath(QStringLiteral("go")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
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
    void aLinkHasOneOpenerHoweverOftenClicked();
    void lateFailuresComeOneAtATimeOverTheMenu();
    void aStartThatFailsAtOnceIsToldOnceFromTheEventLoop_data();
    void aStartThatFailsAtOnceIsToldOnceFromTheEventLoop();
    void aRefusedAddressStartsNothing();

private:
    QLabel *link(const char *name) const { return m_windows->window("main")->findChild<QLabel *>(name); }
    // Clicks each link given, times times over.
    void click(int times, std::initializer_list<const char *> links = {"Label1", "Label2"}) const
    {
        for (int i = 0; i < times; ++i) {
            for (const char *name : links)
                QTest::mouseClick(link(name), Qt::LeftButton);
        }
    }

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
    m_messenger.owners.clear();
    m_messenger.onMessage = nullptr;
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
    QTest::qWait(50);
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

void LinkOpenerTest::aLinkHasOneOpenerHoweverOftenClicked()
{
    // Openers that wait until told to end, then end well.
    StandInOpener waiting(StandInOpener::untilGo(0));
    waiting.install();
    const Footprint before = Footprint::now();
    click(50);
    QTRY_COMPARE(waiting.starts(), 2);
    QTest::qWait(200);
    const Footprint during = Footprint::now();
    qInfo().noquote() << "50 clicks on each link, openers waiting: before" << before.text() << "- during"
                      << during.text();
    QCOMPARE(waiting.starts(), 2);
    QCOMPARE(during.children - before.children, 2);

    // Once they have ended, each link opens again, once.
    waiting.go();
    QTRY_COMPARE(Footprint::now().children, before.children);
    click(50, {"Label1"});
    QTRY_COMPARE(waiting.starts(), 3);
    QTest::qWait(200);
    QCOMPARE(waiting.starts(), 3);
    QVERIFY(m_messenger.messages.empty());
}

void LinkOpenerTest::lateFailuresComeOneAtATimeOverTheMenu()
{
    // Openers that give up when told, long after the clicks, as xdg-open does.
    StandInOpener late(StandInOpener::untilGo(3));
    late.install();
    const Footprint before = Footprint::now();
    click(150);
    QTRY_COMPARE(late.starts(), 2);
    // Meanwhile the player works in a tool.
    m_windows->show("cdamage");
    QWidget *menu = m_windows->window("main");

    // Each message stays up a while, as the player reads it, and the player clicks its link
    // again meanwhile: no message opens over it, and no opener starts.
    int shown = 0;
    int deepest = 0;
    m_messenger.onMessage = [&] {
        deepest = std::max(deepest, ++shown);
        QTest::qWait(300);
        click(20, {m_messenger.messages.back() == kCafeNotOpened ? "Label2" : "Label1"});
        QTest::qWait(100);
        --shown;
    };
    late.go();
    QTRY_COMPARE(m_messenger.messages.size(), std::size_t(2));
    QTest::qWait(300);
    const Footprint after = Footprint::now();
    qInfo().noquote() << "150 clicks on each link, openers failing late: before" << before.text() << "- after"
                      << after.text() << "-" << m_messenger.messages.size() << "messages, at most" << deepest
                      << "up at once";
    QCOMPARE(m_messenger.messages.size(), std::size_t(2));
    QCOMPARE(deepest, 1);
    QCOMPARE(late.starts(), 2);
    // In the order the openers gave up, each the menu's own, whichever window was active.
    std::vector<Message> told = m_messenger.messages;
    std::ranges::sort(told, {}, &Message::text);
    QCOMPARE(told, (std::vector{kBlogNotOpened, kCafeNotOpened}));
    QCOMPARE(m_messenger.owners, (std::vector<const QWidget *>{menu, menu}));
    QCOMPARE(after.children, before.children);
}

void LinkOpenerTest::aStartThatFailsAtOnceIsToldOnceFromTheEventLoop_data()
{
    // Each fails a step further into the start: the opener's input, the pipe that reports its
    // start, the process itself.
    QTest::addColumn<int>("spare");
    QTest::newRow("no descriptor left") << 0;
    QTest::newRow("one left") << 1;
    QTest::newRow("two left") << 2;
    QTest::newRow("three left") << 3;
}

void LinkOpenerTest::aStartThatFailsAtOnceIsToldOnceFromTheEventLoop()
{
    QFETCH(int, spare);
    StandInOpener opener("exit 0");
    opener.install();
    const Footprint before = Footprint::now();
    int failedStarts = 0;
    {
        const DescriptorsUsedUp usedUp(spare);
        // Too few descriptors to start the opener: its start fails inside the start call,
        // which must come back before the message shows.
        QTest::mouseClick(link("Label2"), Qt::LeftButton);
        ++failedStarts;
        QVERIFY(m_messenger.messages.empty());
        m_messenger.onMessage = [&] {
            // Clicked again while the message is up: nothing more.
            click(40, {"Label2"});
        };
        QTRY_COMPARE(m_messenger.messages.size(), std::size_t(1));
        QTest::qWait(50);
        QCOMPARE(m_messenger.messages.size(), std::size_t(1));
        m_messenger.onMessage = nullptr;
        // Clicked again once the message is closed: a new try, and a new message, each time.
        for (int click = 0; click < 40; ++click) {
            QTest::mouseClick(link("Label2"), Qt::LeftButton);
            ++failedStarts;
            QTRY_COMPARE(m_messenger.messages.size(), std::size_t(1 + click + 1));
        }
    }
    QVERIFY(!opener.started());
    const Footprint after = Footprint::now();
    qInfo().noquote() << failedStarts << "starts with" << spare << "descriptors to spare: before" << before.text()
                      << "- after" << after.text() << "-" << m_messenger.messages.size() << "messages";
    QCOMPARE(m_messenger.messages, std::vector(std::size_t(failedStarts), kCafeNotOpened));
    QCOMPARE(after.children, before.children);
    // A failed start keeps no descriptor: the program does not run out for good.
    QCOMPARE(after.descriptors, before.descriptors);

    // With descriptors again, the link opens.
    QTest::mouseClick(link("Label2"), Qt::LeftButton);
    QTRY_COMPARE(opener.starts(), 1);
}

void LinkOpenerTest::aRefusedAddressStartsNothing()
{
    StandInOpener opener("exit 0");
    opener.install();
    int failures = 0;
    m_links->open("javascript:alert(1)", [&failures] { ++failures; });
    // Told from the event loop, as every failure is, not inside the call.
    QCOMPARE(failures, 0);
    QTRY_COMPARE(failures, 1);
    QTest::qWait(100);
    QCOMPARE(failures, 1);
    QVERIFY(!opener.started());
}

QTEST_MAIN(LinkOpenerTest)
#include "link_opener_test.moc"
