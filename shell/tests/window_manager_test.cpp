// The window lifecycle on small stand-in windows: single instances, fresh reloads, the end.
#include "common/form_window.h"
#include "common/window_catalogue.h"
#include "shell/window_manager.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <array>
#include <memory>

using namespace vantor;

namespace {

constexpr std::array kControls = {
    ControlRow{.kind = ControlKind::Button, .name = "Command1", .rect = {120, 120, 1500, 375}, .text = "다시"},
};
constexpr WindowTable kMainStandIn{
    .name = "main", .caption = "main", .clientWidth = 3000, .clientHeight = 1500, .controls = kControls};
constexpr WindowTable kHonorStandIn{
    .name = "honor", .caption = "honor", .clientWidth = 2000, .clientHeight = 1000, .controls = kControls};

struct Log {
    int built = 0;
    int loadHandlers = 0;
    QStringList unloadHandlers;
};

class StandIn : public FormWindow {
public:
    StandIn(const WindowTable &table, Log &log, std::function<void()> onClick) : FormWindow(table), m_log(log)
    {
        ++log.built;
        connect(form().get<QPushButton>("Command1"), &QPushButton::clicked, this, std::move(onClick));
    }
    void loadHandler() override { ++m_log.loadHandlers; }
    void unloadHandler() override { m_log.unloadHandlers << objectName(); }

private:
    Log &m_log;
};

// A chooser as the tools have them: it knows the lifecycle only through Windows, and its click
// opens another window and closes itself.
class ChooserStandIn : public FormWindow {
public:
    ChooserStandIn(const WindowTable &table, Windows &windows) : FormWindow(table)
    {
        connect(form().get<QPushButton>("Command1"), &QPushButton::clicked, this, [&windows] {
            windows.show("statcalc3");
            windows.unload("cselect2");
        });
    }
};

constexpr WindowTable kTxtsmStandIn{
    .name = "txtsm", .caption = "txtsm", .clientWidth = 2000, .clientHeight = 1000, .controls = kControls};
constexpr WindowTable kCselect2StandIn{
    .name = "cselect2", .caption = "cselect2", .clientWidth = 2000, .clientHeight = 1000, .controls = kControls};
constexpr WindowTable kStatcalc3StandIn{
    .name = "statcalc3", .caption = "statcalc3", .clientWidth = 2000, .clientHeight = 1000, .controls = kControls};

// A desktop that frames a window only once it is on the screen, as most do under X11: until
// then the window has no frame it knows of.
struct LateFramingDesktop {
    QMargins frame;
    bool framed = false;

    QRect frameGeometry(const QWidget &window) const
    {
        return framed ? window.geometry().marginsAdded(frame) : window.geometry();
    }
    // Frames the window where it stands: the frame's corner stays, the client area moves in
    // by the border and the title bar, and the window learns it with that move.
    void putFrameAround(QWidget &window, const QMargins &margins)
    {
        const QPoint corner = frameGeometry(window).topLeft();
        frame = margins;
        framed = true;
        window.setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), window.size()));
    }
};

// Lets the events queued by unloads run: pending destructions and the check for the end.
void finishEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadBuildsOnceAndStaysHidden();
    void firstShowCentresLaterShowsOnlyRaise();
    void aFrameToldAfterTheShowCentresTheWindowOnce_data();
    void aFrameToldAfterTheShowCentresTheWindowOnce();
    void unloadForgetsAtOnceSoTheNextLoadIsFresh();
    void closeBoxUnloads();
    void aWindowMayReopenItselfFromItsOwnClick();
    void programEndsOnlyWhenNoWindowIsLoaded();
    void unknownAndUnloadedWindowsAreHarmless();
    void anExpectedWindowWaitsBuiltButNotLoaded();
    void anOpenerExpectsOneWindowAndNoneOnceItGoes();
    void aSpareKeepsNothingRunningAndGoesWithTheManager();
    void aLoadHandlerThatWaitsLeavesTheFirstFrameReady();
    void aWindowOpensAnotherThroughWindows();
    void aWindowOpensOnTheScreenOfItsOpener_data();
    void aWindowOpensOnTheScreenOfItsOpener();

private:
    Log m_log;
    int m_ends = 0;
    // The stand-ins' catalogue: main, honor (whose click reopens it), cselect2 (whose click opens
    // statcalc3) and statcalc3.
    WindowCatalogue standIns();

    // A manager of these stand-ins that works at idle at the event loop's next pass.
    void manageWithSpares(WindowCatalogue catalogue);
    // The windows built ahead of that name, which are never shown.
    QList<QWidget *> sparesOf(const QString &window) const;

    LateFramingDesktop m_desktop;
    std::unique_ptr<WindowManager> m_windows;
};

WindowCatalogue WindowManagerTest::standIns()
{
    const auto standIn = [this](std::function<void()> onClick = [] {}) {
        return [this, onClick](const WindowTable &table, Windows &) -> FormWindow * {
            return new StandIn(table, m_log, onClick);
        };
    };
    return {
        {.name = "main", .table = [] { return HeldTable(kMainStandIn); }, .make = standIn()},
        // Like a menu button for its own window: unload it, then open it again, in one click.
        {.name = "honor", .table = [] { return HeldTable(kHonorStandIn); }, .make = standIn([this] {
                                                                                m_windows->unload("honor");
                                                                                m_windows->show("honor");
                                                                            })},
        {.name = "cselect2",
         .table = [] { return HeldTable(kCselect2StandIn); },
         .make = [](const WindowTable &table, Windows &windows) -> FormWindow * {
             return new ChooserStandIn(table, windows);
         }},
        {.name = "statcalc3", .table = [] { return HeldTable(kStatcalc3StandIn); }, .make = standIn()},
    };
}

void WindowManagerTest::init()
{
    m_log = {};
    m_ends = 0;
    m_desktop = {};
    m_windows = std::make_unique<WindowManager>(standIns(), [this] { ++m_ends; });
}

void WindowManagerTest::cleanup()
{
    m_windows.reset();
    finishEvents();
}

void WindowManagerTest::loadBuildsOnceAndStaysHidden()
{
    m_windows->load("honor");
    m_windows->load("honor");
    QCOMPARE(m_log.built, 1);
    QCOMPARE(m_log.loadHandlers, 1);
    QVERIFY(m_windows->isLoaded("honor"));
    QVERIFY(m_windows->window("honor")->isHidden());
    QCOMPARE(m_windows->window("honor")->objectName(), QStringLiteral("honor"));
}

void WindowManagerTest::firstShowCentresLaterShowsOnlyRaise()
{
    m_windows->show("honor");
    FormWindow *window = m_windows->window("honor");
    QVERIFY(window->isVisible());
    const QRect available = window->screen()->availableGeometry();
    QCOMPARE(window->geometry().center(),
             QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), available).center());

    window->move(3, 4);
    m_windows->show("honor");
    QCOMPARE(window->pos(), QPoint(3, 4));
    QCOMPARE(m_log.built, 1);
}

void WindowManagerTest::aFrameToldAfterTheShowCentresTheWindowOnce_data()
{
    QTest::addColumn<QPoint>("playerMove");
    QTest::addColumn<bool>("toldLate");
    QTest::addColumn<bool>("placedAgain");
    QTest::newRow("told at once") << QPoint() << false << true;
    QTest::newRow("moved by the player first") << QPoint(40, -30) << false << false;
    QTest::newRow("told long after the show") << QPoint() << true << false;
}

void WindowManagerTest::aFrameToldAfterTheShowCentresTheWindowOnce()
{
    QFETCH(QPoint, playerMove);
    QFETCH(bool, toldLate);
    QFETCH(bool, placedAgain);
    m_windows = std::make_unique<WindowManager>(
        standIns(), [] {},
        Desktop{.frameOf = [this](const QWidget &window) { return m_desktop.frameGeometry(window); }});
    m_windows->show("main");
    FormWindow *window = m_windows->window("main");
    window->move(window->pos() + playerMove);
    if (toldLate)
        QTest::qWait(static_cast<int>(kFrameWait.count()) + 200);
    const QMargins titled(1, 20, 1, 1);
    const QRect framedAt(window->geometry().topLeft() + QPoint(titled.left(), titled.top()), window->size());
    m_desktop.putFrameAround(*window, titled);

    const QRect area = window->screen()->availableGeometry();
    if (placedAgain) {
        // The whole frame centred: the window's position is its frame's corner.
        const QPoint offCentre = QRect(window->pos(), window->size().grownBy(titled)).center() - area.center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2 off centre").arg(offCentre.x()).arg(offCentre.y())));
    } else {
        QCOMPARE(window->geometry(), framedAt);
    }
    // Once: a frame that changes later (another theme) moves nothing.
    const QRect settled = window->geometry();
    m_desktop.putFrameAround(*window, QMargins(4, 30, 4, 4));
    QCOMPARE(window->geometry(), settled.translated(3, 10));
}

void WindowManagerTest::unloadForgetsAtOnceSoTheNextLoadIsFresh()
{
    m_windows->show("honor");
    QPointer<FormWindow> old = m_windows->window("honor");
    old->move(3, 4);
    m_windows->unload("honor");
    QVERIFY(!m_windows->isLoaded("honor"));
    QVERIFY(old->isHidden());
    m_windows->show("honor");
    QVERIFY(m_windows->window("honor") != old);
    QVERIFY(m_windows->window("honor")->pos() != QPoint(3, 4));  // centred again
    QCOMPARE(m_log.built, 2);
    QCOMPARE(m_log.loadHandlers, 2);
    finishEvents();
    QVERIFY(old.isNull());
}

void WindowManagerTest::closeBoxUnloads()
{
    m_windows->show("main");
    m_windows->show("honor");
    QVERIFY(m_windows->window("honor")->close());
    QVERIFY(!m_windows->isLoaded("honor"));
    QCOMPARE(m_log.unloadHandlers, QStringList{"honor"});
}

void WindowManagerTest::aWindowMayReopenItselfFromItsOwnClick()
{
    m_windows->show("honor");
    QPointer<FormWindow> old = m_windows->window("honor");
    QTest::mouseClick(old->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    finishEvents();
    QVERIFY(old.isNull());
    QVERIFY(m_windows->isLoaded("honor"));
    QVERIFY(m_windows->window("honor")->isVisible());
    QCOMPARE(m_ends, 0);  // the program never ran out of windows on the way
}

void WindowManagerTest::programEndsOnlyWhenNoWindowIsLoaded()
{
    m_windows->show("main");
    m_windows->load("honor");  // loaded but never shown
    m_windows->unload("main");
    finishEvents();
    QCOMPARE(m_ends, 0);
    m_windows->show("honor");
    m_windows->hide("honor");
    finishEvents();
    QCOMPARE(m_ends, 0);
    m_windows->unload("honor");
    QCOMPARE(m_ends, 0);  // not in the middle of the event that unloaded it
    finishEvents();
    QCOMPARE(m_ends, 1);
    finishEvents();
    QCOMPARE(m_ends, 1);
    QCOMPARE(m_log.unloadHandlers, (QStringList{"main", "honor"}));
}

void WindowManagerTest::unknownAndUnloadedWindowsAreHarmless()
{
    m_windows->show("main");
    m_windows->unload("honor");
    m_windows->show("txtsm");  // not in this catalogue
    m_windows->hide("txtsm");
    m_windows->unload("txtsm");
    finishEvents();
    QVERIFY(!m_windows->isLoaded("txtsm"));
    QVERIFY(m_log.unloadHandlers.isEmpty());
    QCOMPARE(m_ends, 0);
}

void WindowManagerTest::manageWithSpares(WindowCatalogue catalogue)
{
    m_windows = std::make_unique<WindowManager>(
        std::move(catalogue), [this] { ++m_ends; }, Desktop::ofThisPlatform(), std::chrono::milliseconds(0));
}

QList<QWidget *> WindowManagerTest::sparesOf(const QString &window) const
{
    QList<QWidget *> spares;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == window && top != m_windows->window(window.toStdString()))
            spares << top;
    }
    return spares;
}

void WindowManagerTest::anExpectedWindowWaitsBuiltButNotLoaded()
{
    manageWithSpares(standIns());
    m_windows->expect("main", "honor");
    finishEvents();
    QVERIFY(!m_windows->hasSpare("honor"));  // nothing is built ahead before a window is on the screen
    m_windows->show("main");
    QVERIFY(QTest::qWaitFor([this] { return m_windows->hasSpare("honor"); }));
    // The menu, the warm-up's window drawn once and gone, and the spare.
    QCOMPARE(m_log.built, 3);
    QCOMPARE(m_log.loadHandlers, 1);
    QVERIFY(!m_windows->isLoaded("honor"));
    QCOMPARE(sparesOf("honor").size(), 1);
    const QPointer<QWidget> spare = sparesOf("honor").front();
    QVERIFY(spare->isHidden());

    // Opening it takes the spare, loaded as a fresh one.
    m_windows->show("honor");
    QCOMPARE(m_windows->window("honor"), spare.data());
    QVERIFY(spare->isVisible());
    QCOMPARE(m_log.built, 3);
    QCOMPARE(m_log.loadHandlers, 2);
    QVERIFY(!m_windows->hasSpare("honor"));
    // Closed, it is destroyed as ever, and the menu still expecting it has a new spare.
    m_windows->unload("honor");
    finishEvents();
    QVERIFY(spare.isNull());
    QVERIFY(QTest::qWaitFor([this] { return m_windows->hasSpare("honor"); }));
    QCOMPARE(m_log.built, 4);
    QCOMPARE(m_log.unloadHandlers, QStringList{"honor"});
}

void WindowManagerTest::anOpenerExpectsOneWindowAndNoneOnceItGoes()
{
    manageWithSpares(standIns());
    m_windows->show("cselect2");
    m_windows->expect("cselect2", "honor");
    QVERIFY(QTest::qWaitFor([this] { return m_windows->hasSpare("honor"); }));
    const QPointer<QWidget> honorSpare = sparesOf("honor").front();
    m_windows->expect("cselect2", "statcalc3");
    QVERIFY(QTest::qWaitFor([this] { return m_windows->hasSpare("statcalc3"); }));
    QVERIFY(!m_windows->hasSpare("honor"));
    QVERIFY(honorSpare.isNull());

    // A window that is open gets no spare.
    m_windows->load("honor");
    m_windows->expect("main", "honor");
    QTest::qWait(50);
    QVERIFY(!m_windows->hasSpare("honor"));
    QCOMPARE(sparesOf("honor").size(), 0);

    // The chooser closed, its sheet's spare goes; so does the expectation of a window unloaded.
    m_windows->unload("cselect2");
    QVERIFY(QTest::qWaitFor([this] { return !m_windows->hasSpare("statcalc3"); }));
    QCOMPARE(sparesOf("statcalc3").size(), 0);
}

void WindowManagerTest::aSpareKeepsNothingRunningAndGoesWithTheManager()
{
    WindowCatalogue catalogue = standIns();
    std::ranges::find(catalogue, std::string_view("statcalc3"), &WindowEntry::name)->keptReady = true;
    manageWithSpares(std::move(catalogue));
    m_windows->show("main");
    QVERIFY(QTest::qWaitFor([this] { return m_windows->hasSpare("statcalc3"); }));
    const QPointer<QWidget> spare = sparesOf("statcalc3").front();
    m_windows->unload("main");
    finishEvents();
    QCOMPARE(m_ends, 1);
    QVERIFY(!spare.isNull());
    m_windows.reset();
    QVERIFY(spare.isNull());
}

void WindowManagerTest::aLoadHandlerThatWaitsLeavesTheFirstFrameReady()
{
    // As a chooser's hint does: the player reads it before the window shows.
    class WaitingStandIn : public StandIn {
    public:
        using StandIn::StandIn;
        void loadHandler() override
        {
            StandIn::loadHandler();
            QTest::qWait(50);
        }
    };
    WindowCatalogue catalogue = standIns();
    catalogue.push_back({.name = "txtsm",
                         .table = [] { return HeldTable(kTxtsmStandIn); },
                         .make = [this](const WindowTable &table, Windows &) -> FormWindow * {
                             return new WaitingStandIn(table, m_log, [] {});
                         }});
    manageWithSpares(std::move(catalogue));
    m_windows->show("main");
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->window("main")));
    m_windows->load("honor");
    QVERIFY(!m_windows->window("honor")->testAttribute(Qt::WA_WState_Created));
    m_windows->load("txtsm");
    FormWindow *waited = m_windows->window("txtsm");
    QVERIFY(waited->testAttribute(Qt::WA_WState_Created));
    QVERIFY(waited->isHidden());
}

void WindowManagerTest::aWindowOpensAnotherThroughWindows()
{
    m_windows->show("cselect2");
    QPointer<FormWindow> chooser = m_windows->window("cselect2");
    QTest::mouseClick(chooser->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QVERIFY(!m_windows->isLoaded("cselect2"));
    QVERIFY(m_windows->isLoaded("statcalc3"));
    QVERIFY(m_windows->window("statcalc3")->isVisible());
    finishEvents();
    QVERIFY(chooser.isNull());
    QCOMPARE(m_ends, 0);  // the sheet keeps the program running
}

void WindowManagerTest::aWindowOpensOnTheScreenOfItsOpener_data()
{
    QTest::addColumn<QString>("openerName");
    QTest::addColumn<QString>("openedName");
    QTest::newRow("a tool from the menu") << "main"
                                          << "honor";
    QTest::newRow("a sheet from its chooser") << "cselect2"
                                              << "statcalc3";
}

void WindowManagerTest::aWindowOpensOnTheScreenOfItsOpener()
{
    QFETCH(QString, openerName);
    QFETCH(QString, openedName);
    const std::string opener = openerName.toStdString();
    const std::string opened = openedName.toStdString();
    // ctest describes two screens side by side, the first of them the primary one.
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QScreen *primary = QGuiApplication::primaryScreen();
    QScreen *other = screens.at(screens.at(0) == primary ? 1 : 0);
    const auto centredOn = [](const QWidget *window, const QScreen *screen) {
        const QPoint offCentre = window->frameGeometry().center() - screen->availableGeometry().center();
        return window->screen() == screen && std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1;
    };

    // Nothing is active before the first window: it opens where Qt puts a new window.
    QVERIFY(QApplication::activeWindow() == nullptr);
    m_windows->show(opener);
    FormWindow *first = m_windows->window(opener);
    QVERIFY(centredOn(first, primary));
    QVERIFY(QTest::qWaitForWindowActive(first));

    // The player takes it to the other screen and opens a window from it there.
    first->setScreen(other);
    first->move(other->availableGeometry().topLeft() + QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTest::mouseClick(first->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    if (opener == "main")
        m_windows->show(opened);  // as the menu's button does
    QVERIFY(centredOn(m_windows->window(opened), other));
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
