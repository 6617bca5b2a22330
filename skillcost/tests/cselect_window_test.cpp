// Drives the skill cost class chooser: its message on loading, its options, and the sheet it
// opens before it closes itself.
#include "common/app_look.h"
#include "common/tests/class_chooser_keys.h"
#include "common/tests/ui_test_support.h"
#include "common/windows.h"
#include "skillcost/cselect_window.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vantor;
using vantor::testing::ModalWatchdog;
using vantor::testing::RecordingMessenger;

namespace {

// Records what the chooser asks of the window lifecycle, in order, as "load skillcalc2".
class RecordingWindows final : public Windows {
public:
    void load(WindowId id) override { record("load", id); }
    void show(WindowId id) override { record("show", id); }
    void hide(WindowId id) override { record("hide", id); }
    void unload(WindowId id) override { record("unload", id); }
    // Stays false even after a recorded load, so code that asks is told that no window is loaded.
    bool isLoaded(WindowId) const override { return false; }

    QStringList calls;

private:
    void record(const char *what, WindowId id)
    {
        // The name comes as a string_view, which need not end in a null, so its length is passed
        // along with its data.
        const std::string_view name = windowName(id);
        calls << QString::fromLatin1(what) + QLatin1Char(' ') + QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
};

}  // namespace

// Qt Test runs initTestCase once before everything else and cleanup after each test function and
// each data row. A slot whose name ends in _data fills the table for the slot it is named after.
class CselectWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window();
    void loadingAsksForAClass();
    void confirmOpensTheChosenSheetAndCloses_data();
    void confirmOpensTheChosenSheetAndCloses();
    void enterConfirmsWhereverTheFocusIs_data();
    void enterConfirmsWhereverTheFocusIs();

private:
    ModalWatchdog watchdog;
};

void CselectWindowTest::initTestCase()
{
    // QTEST_MAIN has already created the application object when this runs, so the cast holds. The
    // look goes on before any chooser is built, as the geometry and clipping checks depend on it.
    applyApplicationLook(*static_cast<QApplication *>(QCoreApplication::instance()));
    // The choice is program-wide and outlives the chooser, so it can be checked for 0 only here:
    // the confirm rows leave a class number from 1 to 6 in it.
    QCOMPARE(int(skillClassChoice()), 0);  // nothing chosen since the program started
}

void CselectWindowTest::cleanup()
{
    // Taking what the watchdog saw after each row pins an unexpected entry on the row that caused
    // it.
    QVERIFY(watchdog.takeSeen().isEmpty());
}

void CselectWindowTest::window()
{
    RecordingWindows windows;
    RecordingMessenger messenger;
    CselectWindow window(windows, messenger);

    QCOMPARE(window.objectName(), QStringLiteral("cselect"));
    QCOMPARE(window.windowTitle(), QStringLiteral("스킬비 계산"));
    // At 15 twips to the pixel, 4455 / 15 = 297 and 2295 / 15 = 153.
    QCOMPARE(window.size(), QSize(297, 153));  // 4455 × 2295 twips, the outer size as client area
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    auto *frame = window.findChild<QGroupBox *>("Frame1");
    QCOMPARE(frame->title(), QStringLiteral("직업 선택"));
    QCOMPARE(frame->geometry(), QRect(8, 8, 281, 97));
    const struct {
        const char *caption;
        QRect geometry;
    } options[] = {
        {"워리어", QRect(16, 32, 73, 17)},     {"블레이더", QRect(96, 32, 73, 17)},
        {"위저드", QRect(176, 32, 73, 17)},    {"포스 아처", QRect(16, 64, 73, 17)},
        {"포스 실더", QRect(96, 64, 73, 17)},  {"포스 블레이더", QRect(176, 64, 97, 17)},
    };
    for (int i = 0; i < 6; ++i) {
        auto *option = window.findChild<QRadioButton *>(QStringLiteral("op(%1)").arg(i));
        QVERIFY(option != nullptr);
        // The options' rectangles are relative to the frame, so the geometry check below holds
        // only if the frame is their parent.
        QCOMPARE(option->parentWidget(), frame);
        QCOMPARE(option->text(), QString::fromUtf8(options[i].caption));
        QCOMPARE(option->geometry(), options[i].geometry);
        QCOMPARE(option->isChecked(), i == 0);
    }
    auto *confirm = window.findChild<QPushButton *>("Command1");
    QCOMPARE(confirm->text(), QStringLiteral("확인"));
    QCOMPARE(confirm->geometry(), QRect(88, 120, 121, 25));
    // Building the chooser must neither touch another window nor show a message; the message comes
    // from loadHandler, which the next test calls itself.
    QVERIFY(windows.calls.isEmpty());
    QVERIFY(messenger.messages.empty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList clipped = testing::clippedCaptions(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    testing::saveSnapshot(&window);
}

void CselectWindowTest::loadingAsksForAClass()
{
    RecordingWindows windows;
    RecordingMessenger messenger;
    CselectWindow window(windows, messenger);

    window.loadHandler();

    QCOMPARE(messenger.messages.size(), std::size_t{1});
    QCOMPARE(messenger.messages[0],
             (Message{"원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.", MessageKind::Information}));
    QVERIFY(windows.calls.isEmpty());
}

void CselectWindowTest::confirmOpensTheChosenSheetAndCloses_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("sheet");
    // Option -1 clicks nothing, so this row shows that the option checked at the start is enough
    // to confirm with.
    QTest::newRow("워리어 as it opens") << -1 << "skillcalc1";
    for (int option = 0; option < 6; ++option)
        QTest::addRow("op(%d)", option) << option << QStringLiteral("skillcalc%1").arg(option + 1);
}

void CselectWindowTest::confirmOpensTheChosenSheetAndCloses()
{
    QFETCH(int, option);
    QFETCH(QString, sheet);

    RecordingWindows windows;
    RecordingMessenger messenger;
    CselectWindow window(windows, messenger);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (option >= 0) {
        auto *chosen = window.findChild<QRadioButton *>(QStringLiteral("op(%1)").arg(option));
        // Clicks two pixels from the right edge at mid-height, (71, 8) on an option of 73 by 17,
        // so the option must respond away from its round mark too.
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(chosen->width() - 2, chosen->height() / 2));
        QVERIFY(chosen->isChecked());
        // Choosing another option must release op(0); in the row for op(0) itself the click leaves
        // it checked.
        QCOMPARE(window.findChild<QRadioButton *>("op(0)")->isChecked(), option == 0);
    }

    QTest::mouseClick(window.findChild<QPushButton *>("Command1"), Qt::LeftButton);

    // The whole list is compared, so the order counts and an extra call fails: the sheet is on
    // show before the chooser hides, and unloading comes last.
    QCOMPARE(windows.calls, (QStringList{"load " + sheet, "show " + sheet, "hide cselect", "unload cselect"}));
    // The last digit of the sheet's name is the class number, so skillcalc4 expects choice 4.
    QCOMPARE(int(skillClassChoice()), sheet.right(1).toInt());
    QVERIFY(messenger.messages.empty());
}

void CselectWindowTest::enterConfirmsWhereverTheFocusIs_data()
{
    testing::addClassChooserKeyRows();
}

void CselectWindowTest::enterConfirmsWhereverTheFocusIs()
{
    // The helper gets the window types as template arguments, and the chooser's own name and the
    // prefix of its sheets' names as text.
    testing::checkClassChooserKeys<CselectWindow, RecordingWindows>(QStringLiteral("cselect"), QStringLiteral("skillcalc"));
}

QTEST_MAIN(CselectWindowTest)
#include "cselect_window_test.moc"
