// The suite on a Wayland compositor, driven from inside as a player would through the menu and
// the choosers: every window appears, one too large for the output may be resized by the
// compositor and one that fits is exactly its table, and the end comes with the last window.
// wayland_test.sh starts the compositor, runs this on the wayland platform and checks, in the
// compositor's own protocol log, the app id and the size limits every window was given.
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "shell/tests/suite_test_support.h"
#include "skillcost/skill_sheet_table.h"
#include "stats/stat_sheet_table.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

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

private:
    FormWindow *window(WindowId id) const { return m_suite->window(id); }
    void click(WindowId id, const QString &control);
    // Waits for the window to be on the output and checks its size against its table; notes it
    // for the script.
    void appeared(WindowId id);

    std::unique_ptr<testing::SuiteFixture> m_suite;
    QFile m_seen;
    QSet<WindowId> m_appeared;
    int m_resizable = 0;
};

void WaylandTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    m_seen.setFileName(qEnvironmentVariable("VANTOR_WAYLAND_SEEN"));
    QVERIFY2(m_seen.open(QIODevice::WriteOnly | QIODevice::Truncate), "run by wayland_test.sh, which names the file");
    m_suite = std::make_unique<testing::SuiteFixture>();
    m_suite->windows().show(WindowId::Main);
    appeared(WindowId::Main);
}

void WaylandTest::cleanupTestCase()
{
    m_suite.reset();
    finishEvents();
}

void WaylandTest::click(WindowId id, const QString &control)
{
    QWidget *target = window(id)->findChild<QWidget *>(control);
    QVERIFY2(target != nullptr, qPrintable(control));
    QTest::mouseClick(target, Qt::LeftButton);
}

void WaylandTest::appeared(WindowId id)
{
    FormWindow *shown = window(id);
    const QByteArray name(windowName(id).data(), static_cast<qsizetype>(windowName(id).size()));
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
    m_appeared << id;
    m_seen.write((shown->windowTitle() + QLatin1Char('\t') + kind + QLatin1Char('\n')).toUtf8());
    m_seen.flush();
}

void WaylandTest::everyToolOpensThroughTheMenuAndTheChoosers()
{
    // The eight menu buttons; the two that open a chooser are gone through once per class.
    const std::array<std::pair<QString, WindowId>, 6> tools{{
        {"Command1", WindowId::Cdamage},
        {"Command2", WindowId::Absorb},
        {"Command5", WindowId::Combocalc},
        {"Command6", WindowId::Honor},
        {"Command7", WindowId::Txtsm},
        {"Command8", WindowId::MPenalty},
    }};
    for (const auto &[button, tool] : tools) {
        click(WindowId::Main, button);
        appeared(tool);
    }
    for (const WindowId chooser : {WindowId::Cselect, WindowId::Cselect2}) {
        for (CharacterClass c : kAllClasses) {
            click(WindowId::Main,
                  chooser == WindowId::Cselect ? QStringLiteral("Command3") : QStringLiteral("Command4"));
            appeared(chooser);
            // op(0) to op(5) stand for the classes 1 to 6.
            click(chooser, QStringLiteral("op(%1)").arg(static_cast<int>(c) - 1));
            const QPointer<FormWindow> closing = window(chooser);
            click(chooser, QStringLiteral("Command1"));
            QVERIFY(!m_suite->windows().isLoaded(chooser));
            appeared(chooser == WindowId::Cselect ? sheetLayout(c).window : statSheetWindow(c));
            // Off the screen once the compositor has answered its last frame, then destroyed.
            QTRY_VERIFY(closing.isNull());
        }
    }
    QCOMPARE(m_appeared.size(), static_cast<qsizetype>(kAllWindows.size()));
    QVERIFY2(m_resizable > 0, "the output is small enough for some window not to fit it");
}

void WaylandTest::aWindowShownAgainWhileBeingPutAwayStays()
{
    // Hidden and shown again before its frame is answered: it stays, and nothing went away.
    FormWindow *menu = window(WindowId::Main);
    QSignalSpy wentAway(menu, &FormWindow::wentAway);
    m_suite->windows().hide(WindowId::Main);
    QVERIFY(menu->beingPutAway());
    m_suite->windows().show(WindowId::Main);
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
    QList<WindowId> open;
    for (WindowId id : kAllWindows) {
        if (m_suite->windows().isLoaded(id))
            open << id;
    }
    QVERIFY(open.size() > 2);
    while (!open.isEmpty()) {
        const WindowId id = open.takeFirst();
        if (!m_suite->windows().isLoaded(id))
            continue;  // the menu took it with it
        const QPointer<FormWindow> closing = window(id);
        QVERIFY(!closing->close());
        finishEvents();
        QVERIFY(!m_suite->windows().isLoaded(id));
        const bool anyLeft
            = std::ranges::any_of(kAllWindows, [this](WindowId other) { return m_suite->windows().isLoaded(other); });
        if (anyLeft)
            QCOMPARE(m_suite->ends, 0);
        QTRY_VERIFY(closing.isNull());
    }
    QTRY_COMPARE(m_suite->ends, 1);
}

// Named as the program names itself, before the application and its first window.
VANTOR_WINDOW_TEST_MAIN_AFTER(vantor::nameApplication(), WaylandTest)
#include "wayland_test.moc"
