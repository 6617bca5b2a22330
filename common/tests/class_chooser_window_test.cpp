// Drives both class choosers, the skill cost one and the stat one: their one selected class,
// their hint on loading, their keys, and what "확인" asks of the window lifecycle and records.
#include "common/tests/window_test.h"
#include "skillcost/skillcost_windows.h"
#include "stats/stats_windows.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace vantor;
using vantor::testing::BuiltWindow;

namespace {

// Any name other than "cselect2" counts as the skill cost chooser, so a mistyped row would quietly
// test that one.
bool isStatChooser(const QString &chooser)
{
    return chooser == QLatin1String("cselect2");
}

// The chooser as its folder's catalogue entry builds it; loaded unless asked not to.
std::unique_ptr<BuiltWindow> openChooser(const QString &chooser, BuiltWindow::Load load = BuiltWindow::Load::Skip)
{
    if (isStatChooser(chooser))
        return std::make_unique<BuiltWindow>(
            [](BuiltWindow &built) { return statWindows(built.messages, built.classChoice); }, "cselect2", load);
    return std::make_unique<BuiltWindow>(
        [](BuiltWindow &built) { return skillCostWindows(built.messages, built.classChoice); }, "cselect", load);
}

// The sheets a chooser opens are named after it: skillcalc1, statcalc1.
QString sheetPrefix(const QString &chooser)
{
    return isStatChooser(chooser) ? QStringLiteral("statcalc") : QStringLiteral("skillcalc");
}

// What "확인" asks of the window lifecycle: the class's sheet to the front, the chooser gone.
QStringList opening(const QString &chooser, int classNumber)
{
    return {"show " + sheetPrefix(chooser) + QString::number(classNumber), "unload " + chooser};
}

void addChooserRows()
{
    QTest::addColumn<QString>("chooser");
    QTest::newRow("cselect") << "cselect";
    QTest::newRow("cselect2") << "cselect2";
}

}  // namespace

class ClassChooserWindowTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void nothingChosenAtFirst_data() { addChooserRows(); }
    void nothingChosenAtFirst();
    void oneClassSelectedAtATime_data();
    void oneClassSelectedAtATime();
    void loadingAsksForAClass_data();
    void loadingAsksForAClass();
    void confirmOpensTheChosenSheetAndCloses_data();
    void confirmOpensTheChosenSheetAndCloses();
    void enterConfirmsWhereverTheFocusIs_data();
    void enterConfirmsWhereverTheFocusIs();
};

void ClassChooserWindowTest::nothingChosenAtFirst()
{
    // The record a chooser is given holds 0 until its first choice; the chooser never reads it.
    QFETCH(QString, chooser);
    const auto built = openChooser(chooser, BuiltWindow::Load::Run);
    QCOMPARE(int(built->classChoice), 0);
}

void ClassChooserWindowTest::oneClassSelectedAtATime_data()
{
    addChooserRows();
}

void ClassChooserWindowTest::oneClassSelectedAtATime()
{
    QFETCH(QString, chooser);

    const auto built = openChooser(chooser);
    FormWindow *window = built->window();
    const testing::RecordingWindows &windows = built->windows;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    auto selected = [window] {
        QStringList names;
        for (const QRadioButton *option : window->findChildren<QRadioButton *>()) {
            if (option->isChecked())
                names << option->objectName();
        }
        return names;
    };
    auto *wizard = window->findChild<QRadioButton *>("op(2)");
    // Anywhere inside the option's rectangle, beyond its caption too.
    QTest::mouseClick(wizard, Qt::LeftButton, {}, QPoint(wizard->width() - 2, wizard->height() / 2));
    QCOMPARE(selected(), QStringList{"op(2)"});
    QTest::mouseClick(window->findChild<QRadioButton *>("op(5)"), Qt::LeftButton);
    QCOMPARE(selected(), QStringList{"op(5)"});
    QVERIFY(windows.calls.isEmpty());
}

void ClassChooserWindowTest::loadingAsksForAClass_data()
{
    addChooserRows();
}

void ClassChooserWindowTest::loadingAsksForAClass()
{
    QFETCH(QString, chooser);

    const auto built = openChooser(chooser);
    FormWindow *window = built->window();
    const testing::RecordingWindows &windows = built->windows;
    const testing::RecordingMessenger &messenger = built->messenger;
    // Nothing happens before the window manager runs the load handler.
    QVERIFY(windows.calls.isEmpty());
    QVERIFY(messenger.messages.empty());

    window->loadHandler();

    QCOMPARE(messenger.messages.size(), std::size_t{1});
    QCOMPARE(messenger.messages[0],
             (Message{"원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.", MessageKind::Information}));
    QVERIFY(windows.calls.isEmpty());
}

void ClassChooserWindowTest::confirmOpensTheChosenSheetAndCloses_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<int>("option");  // the option clicked first; none for -1
    for (const char *chooser : {"cselect", "cselect2"}) {
        // This row and op(0) both end at class 1, but here it comes from the selection the window
        // opens with, and there from a click.
        QTest::addRow("%s 워리어 as it opens", chooser) << chooser << -1;
        for (int option = 0; option < 6; ++option)
            QTest::addRow("%s op(%d)", chooser, option) << chooser << option;
    }
}

void ClassChooserWindowTest::confirmOpensTheChosenSheetAndCloses()
{
    QFETCH(QString, chooser);
    QFETCH(int, option);

    const auto built = openChooser(chooser);
    FormWindow *window = built->window();
    const testing::RecordingWindows &windows = built->windows;
    const testing::RecordingMessenger &messenger = built->messenger;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (option >= 0) {
        auto *chosen = window->findChild<QRadioButton *>(QStringLiteral("op(%1)").arg(option));
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(chosen->width() - 2, chosen->height() / 2));
        QVERIFY(chosen->isChecked());
        QCOMPARE(window->findChild<QRadioButton *>("op(0)")->isChecked(), option == 0);
    }

    QTest::mouseClick(window->findChild<QPushButton *>("Command1"), Qt::LeftButton);

    const int classNumber = option < 0 ? 1 : option + 1;
    QCOMPARE(windows.calls, opening(chooser, classNumber));
    QCOMPARE(int(built->classChoice), classNumber);
    QVERIFY(messenger.messages.empty());
}

void ClassChooserWindowTest::enterConfirmsWhereverTheFocusIs_data()
{
    // Enter presses "확인" wherever the focus is, arrows move between the options (and select
    // the one they reach), Space only selects. Columns: the control given the focus (none: the
    // window itself), the keys pressed there, and the class whose sheet "확인" opens, 0 for none.
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("opened");

    // Arrows step through the options in number order, not across the grid. From op(0), Down
    // reaches op(1) and Right op(2), so class 3 opens, although op(3) stands below op(0). Focus
    // alone does not select either: Enter on op(4) still opens class 1.
    const struct {
        const char *name;
        const char *focused;
        const char *keys;
        int opened;
    } rows[] = {
        {"Return on 워리어 as it opens", "op(0)", "Return", 1},
        {"keypad Enter on 워리어", "op(0)", "Num+Enter", 1},
        {"Right to 블레이더", "op(0)", "Right Return", 2},
        {"Down and Right both step on, to 위저드", "op(0)", "Down Right Num+Enter", 3},
        {"Right, Right, Down on to 포스 아처", "op(0)", "Right Right Down Return", 4},
        {"on to 포스 아처, Up back to 위저드", "op(0)", "Down Right Right Up Return", 3},
        {"Left and Right come back", "op(0)", "Right Right Left Return", 2},
        {"focus on an option not selected", "op(4)", "Return", 1},
        {"the window itself", "", "Return", 1},
        {"확인 itself, pressed once", "Command1", "Return", 1},
        {"Space only selects", "op(0)", "Right Space", 0},
        {"Ctrl+Return is not Enter", "op(0)", "Ctrl+Return", 0},
    };
    for (const char *chooser : {"cselect", "cselect2"}) {
        for (const auto &row : rows) {
            QTest::addRow("%s %s", chooser, row.name)
                << chooser << QString::fromLatin1(row.focused) << QString::fromLatin1(row.keys) << row.opened;
        }
    }
}

void ClassChooserWindowTest::enterConfirmsWhereverTheFocusIs()
{
    QFETCH(QString, chooser);
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    QFETCH(int, opened);

    const auto built = openChooser(chooser);
    FormWindow *window = built->window();
    const testing::RecordingWindows &windows = built->windows;
    const testing::RecordingMessenger &messenger = built->messenger;
    testing::pressKeys(window, focused, keys);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(windows.calls, opened == 0 ? QStringList{} : opening(chooser, opened));
    QVERIFY(messenger.messages.empty());
}

VANTOR_WINDOW_TEST_MAIN(ClassChooserWindowTest)
#include "class_chooser_window_test.moc"
