// The stat class chooser on its own: its layout, its one selected class, its hint, and what
// "확인" asks of the window lifecycle.
#include "common/app_look.h"
#include "common/tests/class_chooser_keys.h"
#include "common/tests/ui_test_support.h"
#include "common/twips.h"
#include "common/windows.h"
#include "stats/cselect2_window.h"
#include "stats/stats_forms.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vantor;
using namespace vantor::stats;
using vantor::testing::ModalWatchdog;
using vantor::testing::RecordingMessenger;

namespace {

// Writes down every call in order: "load statcalc3".
class RecordingWindows final : public Windows {
public:
    // Each override only writes down a line and touches no window, so a test's window object
    // outlives its own "unload cselect2" and can still be inspected.
    void load(WindowId id) override { calls << QStringLiteral("load ") + name(id); }
    void show(WindowId id) override { calls << QStringLiteral("show ") + name(id); }
    void hide(WindowId id) override { calls << QStringLiteral("hide ") + name(id); }
    void unload(WindowId id) override { calls << QStringLiteral("unload ") + name(id); }
    // A fixed answer: nothing counts as loaded, not even after load() was recorded.
    bool isLoaded(WindowId) const override { return false; }
    QStringList calls;

private:
    // The length is passed along with the pointer, so the name needs no terminating zero.
    static QString name(WindowId id)
    {
        return QString::fromLatin1(windowName(id).data(), qsizetype(windowName(id).size()));
    }
};

// Lets the expected geometry stand in twips. The scale is 15 twips to a pixel, as the window's own
// size shows: 4470 / 15 = 298 and 2310 / 15 = 154.
QRect pixels(int left, int top, int width, int height)
{
    const PixelRect px = toPixels({left, top, width, height});
    return {px.x, px.y, px.width, px.height};
}

}  // namespace

// No window is shared between tests: each builds its own recorders and chooser. Qt Test runs the
// private slots in the order declared here and feeds a slot from the one of the same name ending
// in _data, so the two must be renamed together.
class Cselect2WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void oneClassSelectedAtATime();
    void loadShowsTheHint();
    void confirmOpensTheChosenSheetAndCloses_data();
    void confirmOpensTheChosenSheetAndCloses();
    void enterConfirmsWhereverTheFocusIs_data();
    void enterConfirmsWhereverTheFocusIs();
    void resizingMovesNothing();
    void captionsFitAndControlsAreNamed();

private:
    ModalWatchdog watchdog;
};

void Cselect2WindowTest::initTestCase()
{
    // The cast holds because QTEST_MAIN creates a QApplication. This runs once, before the first
    // test builds a window.
    applyApplicationLook(*static_cast<QApplication *>(QCoreApplication::instance()));
}

// Qt Test calls this after every data row as well as after every plain test, so an entry in the
// watchdog's list is reported against the row that has just run.
void Cselect2WindowTest::cleanup()
{
    QVERIFY(watchdog.takeSeen().isEmpty());
}

void Cselect2WindowTest::window()
{
    // The recorders are declared before the window that is given them, so they are destroyed after
    // it. Keep this order in every test.
    RecordingWindows windows;
    RecordingMessenger messenger;
    Cselect2Window window(windows, messenger);

    QCOMPARE(window.objectName(), QStringLiteral("cselect2"));
    QCOMPARE(window.windowTitle(), QStringLiteral("스텟 계산"));
    // 4470 × 2310 twips, sizable, with minimise and maximise buttons.
    QCOMPARE(window.size(), QSize(298, 154));
    // A window of fixed size would have equal minimum and maximum sizes; differing ones mean the
    // user can resize it.
    QVERIFY(window.minimumSize() != window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Nothing happens before the window manager runs the load handler.
    QVERIFY(messenger.messages.empty());
}

void Cselect2WindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    // Positions count from the parent's corner: the options' from Frame1, Frame1's and Command1's
    // from the window.
    QTest::newRow("Frame1") << "Frame1" << "cselect2" << "직업 선택" << pixels(120, 120, 4215, 1455);
    QTest::newRow("op(0)") << "op(0)" << "Frame1" << "워리어" << pixels(240, 480, 1095, 255);
    QTest::newRow("op(1)") << "op(1)" << "Frame1" << "블레이더" << pixels(1440, 480, 1095, 255);
    QTest::newRow("op(2)") << "op(2)" << "Frame1" << "위저드" << pixels(2640, 480, 1095, 255);
    QTest::newRow("op(3)") << "op(3)" << "Frame1" << "포스 아처" << pixels(240, 960, 1095, 255);
    QTest::newRow("op(4)") << "op(4)" << "Frame1" << "포스 실더" << pixels(1440, 960, 1095, 255);
    // The only option wider than 1095. It still ends inside the frame: 2640 + 1455 = 4095 of 4215
    // twips.
    QTest::newRow("op(5)") << "op(5)" << "Frame1" << "포스 블레이더" << pixels(2640, 960, 1455, 255);
    QTest::newRow("Command1") << "Command1" << "cselect2" << "확인" << pixels(1320, 1800, 1815, 375);
}

void Cselect2WindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);

    RecordingWindows windows;
    RecordingMessenger messenger;
    Cselect2Window window(windows, messenger);
    QWidget *control = window.findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // A group box has a title and is no QAbstractButton, so it is told apart first; radio and push
    // buttons share the cast in the other branch.
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        QCOMPARE(frame->title(), caption);
    else
        QCOMPARE(qobject_cast<QAbstractButton *>(control)->text(), caption);
    // A new chooser starts with the first class selected, so confirming without a click has a
    // definite class.
    if (auto *option = qobject_cast<QRadioButton *>(control))
        QCOMPARE(option->isChecked(), name == QStringLiteral("op(0)"));
}

void Cselect2WindowTest::oneClassSelectedAtATime()
{
    RecordingWindows windows;
    RecordingMessenger messenger;
    Cselect2Window window(windows, messenger);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Collects every checked option instead of asking about one, so comparing the list with a
    // single name also proves that the previous option was cleared.
    auto selected = [&window] {
        QStringList names;
        for (const QRadioButton *option : window.findChildren<QRadioButton *>()) {
            if (option->isChecked())
                names << option->objectName();
        }
        return names;
    };
    auto *wizard = window.findChild<QRadioButton *>("op(2)");
    // Anywhere inside the option's rectangle, beyond its caption too.
    QTest::mouseClick(wizard, Qt::LeftButton, {}, QPoint(wizard->width() - 2, wizard->height() / 2));
    QCOMPARE(selected(), QStringList{"op(2)"});
    QTest::mouseClick(window.findChild<QRadioButton *>("op(5)"), Qt::LeftButton);
    QCOMPARE(selected(), QStringList{"op(5)"});
    // Selecting alone asks nothing of the window lifecycle.
    QVERIFY(windows.calls.isEmpty());
}

void Cselect2WindowTest::loadShowsTheHint()
{
    RecordingWindows windows;
    RecordingMessenger messenger;
    Cselect2Window window(windows, messenger);

    // Called directly, in place of the window manager, so the window need not be shown.
    window.loadHandler();

    // QCOMPARE leaves the test when it fails, so messages[0] is not read from an empty list.
    QCOMPARE(messenger.messages.size(), std::size_t{1});
    QCOMPARE(messenger.messages[0],
             (Message{"원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.", MessageKind::Information}));
}

void Cselect2WindowTest::confirmOpensTheChosenSheetAndCloses_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("sheet");
    // Options count from 0 and sheets from 1: op(2) leads to statcalc3.
    for (int i = 0; i < 6; ++i)
        QTest::addRow("op(%d)", i) << i << QStringLiteral("statcalc%1").arg(i + 1);
}

void Cselect2WindowTest::confirmOpensTheChosenSheetAndCloses()
{
    QFETCH(int, option);
    QFETCH(QString, sheet);

    RecordingWindows windows;
    RecordingMessenger messenger;
    Cselect2Window window(windows, messenger);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QRadioButton *>(QStringLiteral("op(%1)").arg(option)), Qt::LeftButton);

    QTest::mouseClick(window.findChild<QPushButton *>("Command1"), Qt::LeftButton);

    // The choice is read through a free function, not from the window, and counts from 1: op(0)
    // gives 1, op(5) gives 6.
    QCOMPARE(statClassChoice(), option + 1);
    // The order matters as much as the calls: the sheet is loaded, then shown, and only then is
    // the chooser hidden and unloaded.
    QCOMPARE(windows.calls, (QStringList{"load " + sheet, "show " + sheet, "hide cselect2", "unload cselect2"}));
    QVERIFY(messenger.messages.empty());
}

void Cselect2WindowTest::resizingMovesNothing()
{
    RecordingWindows windows;
    RecordingMessenger messenger;
    Cselect2Window window(windows, messenger);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    // Runs parallel to controls, so index i means the same widget in both lists.
    QList<QRect> before;
    for (const QWidget *control : controls)
        before << control->geometry();

    // One size above the initial 298 × 154 and one below it, the latter too small to hold the
    // frame.
    for (const QSize size : {QSize(500, 400), QSize(150, 90)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        // Proves that the resize took effect; had a minimum size stopped it, unmoved controls
        // would prove nothing.
        QCOMPARE(window.size(), size);
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), before[i]);
    }
}

void Cselect2WindowTest::captionsFitAndControlsAreNamed()
{
    RecordingWindows windows;
    RecordingMessenger messenger;
    Cselect2Window window(windows, messenger);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The helpers return the offenders, so a failure names every one of them and not just the
    // first.
    const QStringList clipped = vantor::testing::clippedCaptions(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList unnamed = vantor::testing::unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // Reached only when both checks passed, since QVERIFY2 returns on failure.
    vantor::testing::saveSnapshot(&window);
}

void Cselect2WindowTest::enterConfirmsWhereverTheFocusIs_data()
{
    // Rows and check both come from the shared chooser helpers, so the columns added here must
    // stay those that the check fetches.
    vantor::testing::addClassChooserKeyRows();
}

void Cselect2WindowTest::enterConfirmsWhereverTheFocusIs()
{
    // The helper is told the window and recorder types, the chooser's name and the stem of its
    // sheets' names.
    vantor::testing::checkClassChooserKeys<Cselect2Window, RecordingWindows>(QStringLiteral("cselect2"), QStringLiteral("statcalc"));
}

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in this source, not in a header.
QTEST_MAIN(Cselect2WindowTest)
#include "cselect2_window_test.moc"
