// The suite on a Wayland compositor, driven from inside as a player would through the menu and
// the choosers: every window appears, one too large for the output may be resized by the
// compositor and one that fits is exactly its table, and the end comes with the last window.
// wayland_test.sh starts the compositor, runs this on the wayland platform and checks, in the
// compositor's own protocol log, the app id and the size limits every window was given.
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "common/wayland_hide.h"
#include "shell/main_table.h"
#include "shell/tests/suite_test_support.h"
#include "skillcost/skillcost_tables.h"
#include "stats/stats_tables.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

using namespace vantor;

namespace {

void finishEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyToolOpensThroughTheMenuAndTheChoosers();
    void aWindowShownAgainWhileBeingPutAwayStays();
    void theProgramEndsWhenTheLastWindowCloses();
    void theProgramEndsWithTheSheetClosedAfterTheMenu();

private:
    FormWindow *window(std::string_view name) const { return m_suite->window(name); }
    void click(std::string_view window, const QString &control);
    // Waits for the window to be on the output and checks its size against its table; notes it
    // for the script.
    void appeared(std::string_view window);
    bool anyLoaded() const;

    std::unique_ptr<testing::SuiteFixture> m_suite;
    QFile m_seen;
    QSet<QString> m_appeared;
    int m_resizable = 0;
};

void WaylandTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    m_seen.setFileName(qEnvironmentVariable("VANTOR_WAYLAND_SEEN"));
    QVERIFY2(m_seen.open(QIODevice::WriteOnly | QIODevice::Truncate), "run by wayland_test.sh, which names the file");
    m_suite = std::make_unique<testing::SuiteFixture>();
    m_suite->windows().show("main");
    appeared("main");
}

void WaylandTest::cleanupTestCase()
{
    m_suite.reset();
    finishEvents();
}

void WaylandTest::click(std::string_view name, const QString &control)
{
    QWidget *target = window(name)->findChild<QWidget *>(control);
    QVERIFY2(target != nullptr, qPrintable(control));
    QTest::mouseClick(target, Qt::LeftButton);
}

bool WaylandTest::anyLoaded() const
{
    return std::ranges::any_of(m_suite->catalogue(),
                               [this](const WindowEntry &entry) { return m_suite->windows().isLoaded(entry.name); });
}

void WaylandTest::appeared(std::string_view window)
{
    FormWindow *shown = this->window(window);
    const QByteArray name(window.data(), static_cast<qsizetype>(window.size()));
    QVERIFY2(shown != nullptr && shown->isVisible(), name);
    QVERIFY2(QTest::qWaitForWindowExposed(shown), name);
    // The compositor tells the program the whole output, panels included, and frames it
    // nowhere: the window draws its own title bar.
    const QScreen *output = shown->screen();
    QCOMPARE(output->availableGeometry(), output->geometry());
    const QMargins frame = Desktop::ofThisPlatform().frameAround(*shown);
    const QSize room = output->availableGeometry().size().shrunkBy(frame);
    const bool fits = shown->formSize().width() <= room.width() && shown->formSize().height() <= room.height();
    const bool sizable = shown->windowFlags() & Qt::WindowMaximizeButtonHint;
    QString kind = QStringLiteral("sizable");
    if (!sizable && fits) {
        // Exactly its table, as on any desktop.
        QCOMPARE(shown->minimumSize(), shown->formSize());
        QCOMPARE(shown->maximumSize(), shown->formSize());
        QVERIFY2(shown->scrollArea() == nullptr, name);
        kind = QStringLiteral("fixed");
    } else if (!sizable) {
        // The compositor may fit it to the room the panels leave; at most the whole form shows.
        QVERIFY2(shown->scrollArea() != nullptr, name);
        QVERIFY2(shown->minimumSize().width() < shown->width(), name);
        QVERIFY2(shown->maximumSize().width() >= shown->formSize().width(), name);
        QVERIFY2(shown->maximumSize().height() >= shown->formSize().height(), name);
        kind = QStringLiteral("resizable");
        ++m_resizable;
    }
    qInfo("%s: form %dx%d, frame %d %d %d %d, on a %dx%d output: %s at %dx%d, %dx%d to %dx%d", name.constData(),
          shown->formSize().width(), shown->formSize().height(), frame.left(), frame.top(), frame.right(),
          frame.bottom(), output->geometry().width(), output->geometry().height(), qPrintable(kind), shown->width(),
          shown->height(), shown->minimumWidth(), shown->minimumHeight(), shown->maximumWidth(),
          shown->maximumHeight());
    m_appeared << QString::fromUtf8(name);
    m_seen.write((shown->windowTitle() + QLatin1Char('\t') + kind + QLatin1Char('\n')).toUtf8());
    m_seen.flush();
}

void WaylandTest::everyToolOpensThroughTheMenuAndTheChoosers()
{
    // The eight tool buttons; the two that open a chooser are gone through once per class.
    for (const MenuEntry &entry : kMenuEntries) {
        const bool chooser = entry.target == kCselectTable.name || entry.target == kCselect2Table.name;
        for (CharacterClass c : kAllClasses) {
            click("main", toQString(entry.button));
            appeared(entry.target);
            if (!chooser)
                break;
            // op(0) to op(5) stand for the classes 1 to 6.
            click(entry.target, QStringLiteral("op(%1)").arg(static_cast<int>(c) - 1));
            const QPointer<FormWindow> closing = window(entry.target);
            click(entry.target, QStringLiteral("Command1"));
            QVERIFY(!m_suite->windows().isLoaded(entry.target));
            appeared(entry.target == kCselectTable.name ? skillSheetName(c) : statSheetName(c));
            // Off the screen once the compositor has answered its last frame, then destroyed.
            QTRY_VERIFY(closing.isNull());
        }
    }
    QCOMPARE(m_appeared.size(), static_cast<qsizetype>(m_suite->catalogue().size()));
    QVERIFY2(m_resizable > 0, "the output is small enough for some window not to fit it");
}

void WaylandTest::aWindowShownAgainWhileBeingPutAwayStays()
{
    // Hidden and shown again before its frame is answered: it stays, and nothing went away.
    FormWindow *menu = window("main");
    QSignalSpy wentAway(menu, &FormWindow::wentAway);
    m_suite->windows().hide("main");
    QVERIFY(menu->beingPutAway());
    m_suite->windows().show("main");
    QVERIFY(!menu->beingPutAway());
    QTest::qWait(static_cast<int>(2 * kFrameAnswerWait.count()));
    QVERIFY(menu->isVisible());
    QCOMPARE(wentAway.count(), 0);
}

void WaylandTest::theProgramEndsWhenTheLastWindowCloses()
{
    // By the close box, one window after another, the menu first: the program ends with the
    // last, once it is off the screen. Here the close box never lets the toolkit hide the
    // window itself (close() is false): it is put away once its frame is answered.
    QList<std::string_view> open;
    for (const WindowEntry &entry : m_suite->catalogue()) {
        if (m_suite->windows().isLoaded(entry.name))
            open << entry.name;
    }
    QVERIFY(open.size() > 2);
    while (!open.isEmpty()) {
        const std::string_view name = open.takeFirst();
        if (!m_suite->windows().isLoaded(name))
            continue;  // the menu took it with it
        const QPointer<FormWindow> closing = window(name);
        QVERIFY(!closing->close());
        finishEvents();
        QVERIFY(!m_suite->windows().isLoaded(name));
        if (anyLoaded())
            QCOMPARE(m_suite->ends, 0);
        QTRY_VERIFY(closing.isNull());
    }
    QTRY_COMPARE(m_suite->ends, 1);
}

void WaylandTest::theProgramEndsWithTheSheetClosedAfterTheMenu()
{
    // As a player once saw the program stay alive with no window under sway: the 블레이더 stat
    // sheet opened through the menu and its chooser, Tab six times in it, the menu closed, then
    // the sheet. Last: the event loop it ends is the program's own.
    testing::RecordingMessenger messenger;
    testing::RecordingLinks links;
    ClassChoices classChoices;
    const Services services{messenger, links, builtInAddresses(), classChoices};
    WindowManager windows(suiteCatalogue(services), endProgram);
    windows.show("main");
    const QPointer<FormWindow> menu = windows.window("main");
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu->findChild<QWidget *>(QStringLiteral("Command4")), Qt::LeftButton);
    FormWindow *chooser = windows.window("cselect2");
    QVERIFY(chooser != nullptr && QTest::qWaitForWindowExposed(chooser));
    QTest::mouseClick(chooser->findChild<QWidget *>(QStringLiteral("op(%1)").arg(indexOf(CharacterClass::Blader))),
                      Qt::LeftButton);
    QTest::mouseClick(chooser->findChild<QWidget *>(QStringLiteral("Command1")), Qt::LeftButton);
    const QPointer<FormWindow> sheet = windows.window(statSheetName(CharacterClass::Blader));
    QVERIFY(sheet != nullptr && QTest::qWaitForWindowExposed(sheet));
    // To the window, which moves the focus: the headless compositor has no keyboard, and a key
    // that reaches a text box there crashes Qt's Wayland input method (6.4), which assumes one.
    QStringList focused;
    for (int tab = 0; tab < 6; ++tab) {
        QTest::keyClick(sheet.data(), Qt::Key_Tab);
        focused << (sheet->focusWidget() != nullptr ? sheet->focusWidget()->objectName() : QString());
    }
    qInfo("Tab six times: %s", qPrintable(focused.join(QLatin1Char(' '))));
    QVERIFY(!menu->close());
    QVERIFY(windows.isLoaded(statSheetName(CharacterClass::Blader)));
    QVERIFY(!sheet->close());

    // The program's own event loop, as it runs in the program, left with the end's 0 (and not by
    // the 1 after five seconds).
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    for (const WindowEntry &entry : windows.catalogue())
        QVERIFY2(!windows.isLoaded(entry.name), std::string(entry.name).c_str());
}

// Named as the program names itself, before the application and its first window.
VANTOR_WINDOW_TEST_MAIN_AFTER(vantor::nameApplication(), WaylandTest)
#include "wayland_test.moc"
