// Drives both class choosers, the skill cost one and the stat one: their layout, their one
// selected class, their hint on loading, their keys, and what "확인" asks of the window lifecycle.
#include "common/class_chooser_window.h"
#include "common/tests/ui_test_support.h"
#include "common/window_lifecycle.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace vantor;
using vantor::testing::ModalWatchdog;
using vantor::testing::RecordingMessenger;
using vantor::testing::RecordingWindows;

namespace {

// What each chooser opens in the program: the class's skill sheet, the class's stat sheet.
WindowId skillSheetOf(CharacterClass c)
{
    return static_cast<WindowId>(static_cast<std::size_t>(WindowId::Skillcalc1) + indexOf(c));
}

WindowId statSheetOf(CharacterClass c)
{
    return static_cast<WindowId>(static_cast<std::size_t>(WindowId::Statcalc1) + indexOf(c));
}

bool isStatChooser(const QString &chooser)
{
    return chooser == QLatin1String("cselect2");
}

std::unique_ptr<ClassChooserWindow> openChooser(const QString &chooser, Windows &windows, Messenger &messenger)
{
    if (isStatChooser(chooser))
        return std::make_unique<ClassChooserWindow>(WindowId::Cselect2, &statSheetOf, windows, messenger);
    return std::make_unique<ClassChooserWindow>(WindowId::Cselect, &skillSheetOf, windows, messenger);
}

// The sheets a chooser opens are named after it: skillcalc1, statcalc1.
QString sheetPrefix(const QString &chooser)
{
    return isStatChooser(chooser) ? QStringLiteral("statcalc") : QStringLiteral("skillcalc");
}

int choiceOf(const QString &chooser)
{
    return isStatChooser(chooser) ? statClassChoice() : skillClassChoice();
}

QStringList opening(const QString &chooser, int classNumber)
{
    const QString sheet = sheetPrefix(chooser) + QString::number(classNumber);
    return {"load " + sheet, "show " + sheet, "hide " + chooser, "unload " + chooser};
}

void addChooserRows()
{
    QTest::addColumn<QString>("chooser");
    QTest::newRow("cselect") << "cselect";
    QTest::newRow("cselect2") << "cselect2";
}

}  // namespace

class ClassChooserWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void controls_data();
    void controls();
    void oneClassSelectedAtATime_data();
    void oneClassSelectedAtATime();
    void loadingAsksForAClass_data();
    void loadingAsksForAClass();
    void confirmOpensTheChosenSheetAndCloses_data();
    void confirmOpensTheChosenSheetAndCloses();
    void enterConfirmsWhereverTheFocusIs_data();
    void enterConfirmsWhereverTheFocusIs();

private:
    ModalWatchdog watchdog;
};

void ClassChooserWindowTest::initTestCase()
{
    // Nothing chosen since the program started.
    QCOMPARE(int(skillClassChoice()), 0);
    QCOMPARE(int(statClassChoice()), 0);
}

void ClassChooserWindowTest::cleanup()
{
    QVERIFY(watchdog.takeSeen().isEmpty());
}

void ClassChooserWindowTest::controls_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    // clang-format off
    const struct {
        const char *name;
        const char *caption;
        QRect geometry;
    } controls[] = {
        {"Frame1", "직업 선택", QRect(8, 8, 281, 97)},
        {"op(0)", "워리어", QRect(16, 32, 73, 17)},
        {"op(1)", "블레이더", QRect(96, 32, 73, 17)},
        {"op(2)", "위저드", QRect(176, 32, 73, 17)},
        {"op(3)", "포스 아처", QRect(16, 64, 73, 17)},
        {"op(4)", "포스 실더", QRect(96, 64, 73, 17)},
        {"op(5)", "포스 블레이더", QRect(176, 64, 97, 17)},
        {"Command1", "확인", QRect(88, 120, 121, 25)},
    };
    // clang-format on
    for (const char *chooser : {"cselect", "cselect2"}) {
        for (const auto &control : controls) {
            const bool inFrame = control.name[0] == 'o';
            QTest::addRow("%s %s", chooser, control.name) << chooser << control.name << (inFrame ? "Frame1" : chooser)
                                                          << QString::fromUtf8(control.caption) << control.geometry;
        }
    }
}

void ClassChooserWindowTest::controls()
{
    QFETCH(QString, chooser);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);

    RecordingWindows windows;
    RecordingMessenger messenger;
    const auto window = openChooser(chooser, windows, messenger);
    QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(testing::shownText(control), caption);
    if (auto *option = qobject_cast<QRadioButton *>(control))
        QCOMPARE(option->isChecked(), name == QStringLiteral("op(0)"));
    else
        QVERIFY(control->inherits(name == QStringLiteral("Frame1") ? "QGroupBox" : "QPushButton"));
}

void ClassChooserWindowTest::oneClassSelectedAtATime_data()
{
    addChooserRows();
}

void ClassChooserWindowTest::oneClassSelectedAtATime()
{
    QFETCH(QString, chooser);

    RecordingWindows windows;
    RecordingMessenger messenger;
    const auto window = openChooser(chooser, windows, messenger);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    auto selected = [&window] {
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

    RecordingWindows windows;
    RecordingMessenger messenger;
    const auto window = openChooser(chooser, windows, messenger);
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
        QTest::addRow("%s 워리어 as it opens", chooser) << chooser << -1;
        for (int option = 0; option < 6; ++option)
            QTest::addRow("%s op(%d)", chooser, option) << chooser << option;
    }
}

void ClassChooserWindowTest::confirmOpensTheChosenSheetAndCloses()
{
    QFETCH(QString, chooser);
    QFETCH(int, option);

    RecordingWindows windows;
    RecordingMessenger messenger;
    const auto window = openChooser(chooser, windows, messenger);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (option >= 0) {
        auto *chosen = window->findChild<QRadioButton *>(QStringLiteral("op(%1)").arg(option));
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(chosen->width() - 2, chosen->height() / 2));
        QVERIFY(chosen->isChecked());
        QCOMPARE(window->findChild<QRadioButton *>("op(0)")->isChecked(), option == 0);
    }

    QTest::mouseClick(window->findChild<QPushButton *>("Command1"), Qt::LeftButton);

    const int classNumber = option < 0 ? 1 : option + 1;
    QCOMPARE(windows.calls, opening(chooser, classNumber));
    QCOMPARE(choiceOf(chooser), classNumber);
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

    RecordingWindows windows;
    RecordingMessenger messenger;
    const auto window = openChooser(chooser, windows, messenger);
    testing::pressKeys(window.get(), focused, keys);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(windows.calls, opened == 0 ? QStringList{} : opening(chooser, opened));
    QVERIFY(messenger.messages.empty());
}

VANTOR_WINDOW_TEST_MAIN(ClassChooserWindowTest)
#include "class_chooser_window_test.moc"
