// Drives the skill damage, penalty, absorb and rotation windows as a player does, through their
// controls by name: the wiring of their boxes and buttons, the rotation's generated layout, a refusal.
#include "common/tests/core_test_support.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "damage/damage_windows.h"
#include "damage/tests/cdamage_cases.h"
#include "damage/tests/hp_absorb_cases.h"
#include "damage/tests/level_penalty_cases.h"
#include "damage/tests/rotation_cases.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace vantor;
using vantor::testing::addControlRow;
using vantor::testing::asShown;
using vantor::testing::BuiltWindow;
using vantor::testing::RecordingMessenger;
using vantor::testing::retype;

namespace {

// Checks the four damage calculator windows, built from their catalogue entries, by comparing what
// lands in the result box with complete texts. A _data slot fills a table of windows, player
// actions and expectations; its test then opens a fresh window for each row through openWindow,
// hands the actions to act, starts the calculation and reads the box that resultBoxOf names. This
// helper joins expected lines with CR LF, as the shared default results do. The plain calculators'
// expectations come from the case headers, the rotation's from two constants here.
QString lines(const QStringList &shown)
{
    return shown.join(QStringLiteral("\r\n"));
}

// The window as its catalogue entry builds it.
std::unique_ptr<BuiltWindow> openWindow(const QString &name, Messenger *shownBy = nullptr)
{
    // The article address has to be the one the expected m_penalty texts are built with, because
    // that window prints it under its results.
    return std::make_unique<BuiltWindow>(
        [](BuiltWindow &built) { return damageWindows(built.messages, level_penalty_cases::kArticle); },
        name.toStdString(), BuiltWindow::Load::Run, shownBy);
}

// The names follow the windows' own tables, and findChild is case sensitive, so the rotation's
// small "text1" must stay as it is. A name not listed falls through to Text5, which cdamage and
// absorb share.
const char *resultBoxOf(const QString &window)
{
    if (window == QLatin1String("m_penalty"))
        return "Text2";
    if (window == QLatin1String("combocalc"))
        return "text1";
    return "Text5";
}

// What the player does before a click of Command1: "Text1=3000" retypes a box, "sk(3)" or
// "Command4" clicks a check box or a button.
void act(QWidget &window, const QString &action)
{
    // The text is cut at the first equals sign: section 0 is the control's name, and everything
    // after it is typed. "adddam(3)=" therefore empties that box. The slot whose hotkey is =
    // causes no clash, because controls are named by index, here sk(11).
    if (action.contains(QLatin1Char('='))) {
        auto *box = window.findChild<QLineEdit *>(action.section(QLatin1Char('='), 0, 0));
        QVERIFY2(box != nullptr, qPrintable(action));
        retype(box, action.section(QLatin1Char('='), 1));
    } else {
        // QAbstractButton is the common base of QCheckBox and QPushButton, so one lookup serves
        // both. A click toggles a check box, which means that naming "sk(1)" twice in a row's
        // actions ticks it and takes the tick back.
        auto *button = window.findChild<QAbstractButton *>(action);
        QVERIFY2(button != nullptr, qPrintable(action));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// The position in the list is the slot's index, counted from 0, so boxes[3] is the skill on hotkey
// 4. A control that is not found leaves a null pointer in its place and does not shift the others.
QList<QCheckBox *> slotCheckBoxes(const QWidget &window)
{
    QList<QCheckBox *> boxes;
    for (int i = 0; i < 12; ++i)
        boxes << window.findChild<QCheckBox *>(QStringLiteral("sk(%1)").arg(i));
    return boxes;
}

// The 36 slot fields in slot order: cool(i), enhance(i), adddam(i).
QList<QLineEdit *> slotFields(const QWidget &window)
{
    QList<QLineEdit *> fields;
    for (int i = 0; i < 12; ++i) {
        for (const char *array : {"cool", "enhance", "adddam"})
            fields << window.findChild<QLineEdit *>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    }
    return fields;
}

// The window is 30 seconds. One round of twelve takes 26.2, and slot 1 again makes 28.2. Slot 2
// would end at 30.0 on paper, but the running sum in doubles lands just above 30, so the rotation
// stops at 13 casts. With ten casts or more the lists have no line break after five entries.
const QString kRotationAllTicked = lines(
    {"- 총 데미지 : 28,379 (초당 : 1,006), 총 소요시간 : 28.2초", "", "- 스킬 사용 횟수 : 총 13회",
     "1번 스킬 : 2회, 2번 스킬 : 1회, 3번 스킬 : 1회, 4번 스킬 : 1회, 5번 스킬 : 1회, 6번 스킬 : 1회, "
     "7번 스킬 : 1회, 8번 스킬 : 1회, 9번 스킬 : 1회, 0번 스킬 : 1회, -번 스킬 : 1회, =번 스킬 : 1회, ",
     "", "- 스킬 별 데미지 : ",
     "1번 스킬 : 2,279, 2번 스킬 : 2,246, 3번 스킬 : 2,185, 4번 스킬 : 2,172, 5번 스킬 : 2,112, 6번 스킬 : 1,883, "
     "7번 스킬 : 2,156, 8번 스킬 : 2,185, 9번 스킬 : 2,378, 0번 스킬 : 2,315, -번 스킬 : 2,307, =번 스킬 : 1,883, "});
// Casts of 2.0 seconds add up exactly in doubles, so the fourth ends on the 8 second window and
// still counts. The damage is 2 × 2279.2 + 2 × 2184.7 = 8927.8, shown as 8,928. The number pattern
// keeps its point when no decimals follow, hence "8.".
const QString kRotationSlots1And8
    = lines({"- 총 데미지 : 8,928 (초당 : 1,116), 총 소요시간 : 8.초", "", "- 스킬 사용 횟수 : 총 4회",
             "1번 스킬 : 2회, 8번 스킬 : 2회, ", "", "- 스킬 별 데미지 : ", "1번 스킬 : 2,279, 8번 스킬 : 2,185, "});

}  // namespace

// Qt Test calls a slot ending in _data once before its namesake, then runs the namesake for each
// row. Tests share no window: each opens its own, so their order does not matter.
class DamageWindowsTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void combocalcControls_data();
    void combocalcControls();
    void calculateWritesTheResult_data();
    void calculateWritesTheResult();
    void refusedLeavesEverythingAsItWas_data();
    void refusedLeavesEverythingAsItWas();
    void enterInABoxCalculates_data();
    void enterInABoxCalculates();
    void pastedNumbersReadAsTyped_data();
    void pastedNumbersReadAsTyped();
    void enterOnAFocusedButtonPressesIt();
    void pictureButtonsTickAndUntickEverySlot();
    void zeroButtonEmptiesTheSlotsAndKeepsTheTicks();
    void boxesAreAnnouncedWithTheirLabels_data();
    void boxesAreAnnouncedWithTheirLabels();
};

// The rotation window's generated table as the slots' rows lay it out, in twips relative to the
// frame for the controls inside one.
void DamageWindowsTest::combocalcControls_data()
{
    testing::addControlColumns();
    // Hotkeys and default texts are written out a second time here, not read from kSkillSlots. A
    // change to the slot data has to be made in both places, or the rows of that slot fail.
    const char *keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="};
    // clang-format off
    const char *defaults[][3] = {
        {"2.0", "1.85", "119.20"}, {"1.8", "1.85", "85.90"}, {"1.8", "1.75", "114.70"}, {"1.8", "1.75", "101.80"},
        {"1.8", "1.65", "131.90"}, {"3.6", "1.35", "173.10"}, {"1.8", "1.75", "85.90"}, {"2.0", "1.75", "114.70"},
        {"2.0", "1.95", "128.30"}, {"2.0", "1.85", "154.70"}, {"2.0", "1.85", "146.50"}, {"3.6", "1.35", "173.10"},
    };
    // clang-format on
    const int columnLefts[] = {120, 2160, 4320, 6480, 8640, 10920};
    const char *fieldLabels[] = {"시전시간 :", "스킬증폭 :", "스킬추공 :"};
    const char *fieldArrays[] = {"cool", "enhance", "adddam"};
    // Each slot gives seven rows: its check box, three boxes and three labels. Twelve slots make
    // 84, and the 14 rows after the loop bring the table to 98.
    for (int i = 0; i < 12; ++i) {
        // Six slots stand in a row. Slot 7 falls in column 1 of the second row, so left is 2160
        // and rowTop 1680, and its check box sits at 2160, 2040.
        const int left = columnLefts[i % 6];
        const int rowTop = i < 6 ? 0 : 1680;
        addControlRow(qPrintable(QStringLiteral("sk(%1)").arg(i)), "QCheckBox", "Frame1",
                      (std::string(keys[i]) + "번 스킬").c_str(), {left, rowTop + 360, 1095, 255});
        for (int field = 0; field < 3; ++field) {
            const QString box = QStringLiteral("%1(%2)").arg(QLatin1String(fieldArrays[field])).arg(i);
            // The fields of a slot are stacked 360 twips apart, and a label sits 45 below the top
            // of its box. For enhance(7), top is 1680 + 720 + 360 = 2760 and the label's is 2805.
            const int top = rowTop + 720 + 360 * field;
            addControlRow(qPrintable(box), "QLineEdit", "Frame1", defaults[i][field], {left + 960, top, 615, 270});
            // Labels are numbered straight through the slots, three to each: enhance(7) has
            // Label23, from 3 × 7 + 1 + 1. The last argument names the box the label belongs to.
            addControlRow(qPrintable(QStringLiteral("Label%1").arg(3 * i + field + 1)), "QLabel", "Frame1",
                          fieldLabels[field], {left, top + 45, 855, 255}, qPrintable(box));
        }
    }
    addControlRow("Frame1", "QGroupBox", "combocalc", "스킬 정보 입력사항", {120, 120, 12615, 3735});
    addControlRow("Frame3", "QGroupBox", "combocalc", "기본 입력 사항", {120, 3960, 3135, 1575});
    addControlRow("Label44", "QLabel", "Frame3", "공(마공)격력 :", {120, 285, 1935, 255}, "Text44");
    addControlRow("Text44", "QLineEdit", "Frame3", "900", {2040, 240, 855, 270});
    addControlRow("Label43", "QLabel", "Frame3", "아이템 스킬 증폭 (%) :", {120, 645, 1935, 255}, "Text43");
    addControlRow("Text43", "QLineEdit", "Frame3", "55", {2040, 600, 855, 270});
    addControlRow("Label37", "QLabel", "Frame3", "단위시간 (초단위) :", {120, 1005, 1695, 255}, "Text37");
    addControlRow("Text37", "QLineEdit", "Frame3", "30", {2040, 960, 855, 270});
    addControlRow("text1", "QPlainTextEdit", "combocalc", "", {3360, 3960, 7455, 1575});
    addControlRow("Command1", "QPushButton", "combocalc", "계산하기", {11040, 3960, 1575, 375});
    // Closing is Command3 in this window. In the other three it is Command2, which here is the "0"
    // button, so a test cannot use one name for both kinds.
    addControlRow("Command3", "QPushButton", "combocalc", "닫기", {11040, 4440, 1575, 375});
    addControlRow("Command4", "QPushButton", "combocalc", "", {11040, 5040, 375, 375});
    addControlRow("Command5", "QPushButton", "combocalc", "", {11640, 5040, 375, 375});
    addControlRow("Command2", "QPushButton", "combocalc", "0", {12240, 5040, 375, 375});
}

void DamageWindowsTest::combocalcControls()
{
    const auto built = openWindow(QStringLiteral("combocalc"));
    testing::checkControlRow(**built);
}

void DamageWindowsTest::calculateWritesTheResult_data()
{
    // QFETCH finds the columns by these names and types, and the rows stream their values in this
    // order. A change here has to be carried into both.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("expected");

    // Only the first two lines depend on the input; the blank line and the pointer to the article
    // are fixed.
    const auto penalty = [](const char *p, const char *d) {
        return lines({QString::fromUtf8(p), QString::fromUtf8(d), "", "몬스터 레벨을 모르시면",
                      toQString(level_penalty_cases::kArticle), "에서 확인하시기 바랍니다."});
    };
    // clang-format off
    QTest::newRow("cdamage defaults") << "cdamage" << QStringList{} << toQString(cdamage_cases::kDefaultResult);
    QTest::newRow("m_penalty defaults") << "m_penalty" << QStringList{} << toQString(level_penalty_cases::kDefaultResult);
    // The typed hit is the unrounded normal damage behind cdamage's default result: 2348.8 − 2029
    // + 15 = 334.8. Run backwards, it must come out at penalty 2029 and defence 2000 again, which
    // ties the two calculators together.
    QTest::newRow("m_penalty typed hit") << "m_penalty" << QStringList{"Text1=334.8"}
                                         << penalty("패널티 : 2,029.00", "해당 몹의 방어력 : 2,000.00");
    QTest::newRow("absorb defaults") << "absorb" << QStringList{} << toQString(hp_absorb_cases::kDefaultResult);
    // Both limits act in turn. The uncapped 250 exceeds the item cap of 110 and is cut to it, and
    // 110 exceeds 5 % of 1000 HP, which leaves 50.
    QTest::newRow("absorb typed damage and HP")
        << "absorb" << QStringList{"Text1=5000", "Text6=1000"}
        << lines({"실제 피흡 상한 수치 : 110", "이론 상 피흡량(상한 미적용) : 250", "", "몬스터 1마리 당 실제 피흡량 : 50"});
    QTest::newRow("combocalc all ticked by the picture button") << "combocalc" << QStringList{"Command4"} << kRotationAllTicked;
    QTest::newRow("combocalc two ticked by hand") << "combocalc" << QStringList{"sk(0)", "sk(7)", "Text37=8"}
                                                  << kRotationSlots1And8;
    // Slots 1 to 4 get a word, a negative number, an empty text and a zero cast time. Any of these
    // would refuse the rotation in a ticked slot, but only ticked slots are checked and converted.
    QTest::newRow("combocalc unticked slots hold anything")
        << "combocalc" << QStringList{"cool(1)=abc", "enhance(2)=-1", "adddam(3)=", "cool(4)=0", "sk(0)", "sk(7)", "Text37=8"}
        << kRotationSlots1And8;
    QTest::newRow("combocalc all unticked, then two ticked")
        << "combocalc" << QStringList{"Command4", "Command5", "sk(0)", "sk(7)", "Text37=8"} << kRotationSlots1And8;
    // The second click on sk(1) unticks it, so the slot must drop out of the rotation as if it had
    // not been chosen.
    QTest::newRow("combocalc a tick taken back") << "combocalc" << QStringList{"sk(0)", "sk(1)", "sk(7)", "sk(1)", "Text37=8"}
                                                 << kRotationSlots1And8;
    // clang-format on
}

void DamageWindowsTest::calculateWritesTheResult()
{
    QFETCH(QString, window);
    QFETCH(QStringList, actions);
    QFETCH(QString, expected);

    const auto built = openWindow(window);
    FormWindow *shown = built->window();
    const RecordingMessenger &messenger = built->messenger;
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    for (const QString &action : actions)
        act(*shown, action);

    testing::pressAndCheckResult(*shown, "Command1", resultBoxOf(window), messenger, expected);
    // Pictures are kept only for the rows that leave the boxes at their default texts, so one is
    // saved for each of the four windows.
    if (actions.isEmpty() || actions == QStringList{"Command4"})
        testing::saveSnapshot(shown);
}

// In the zeroed rotation a cast time of "0" passes the checks for a number and for a negative
// value. It is caught by the last check of all, because a skill that takes no time would never
// fill the window.
void DamageWindowsTest::refusedLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("message");

    // One refusal of each window; the calculations' own tests go through every one of them.
    // clang-format off
    QTest::newRow("cdamage Text1 \"50%\"") << "cdamage" << QStringList{"Text1=50%"}
                                           << toQString(cdamage_cases::kBoxes[0].message);
    // Zero is a valid number, but the hit must be above zero and is refused with the same message
    // as a text. Text1 is checked last of the eight, hence index 7.
    QTest::newRow("m_penalty Text1 \"0\"") << "m_penalty" << QStringList{"Text1=0"}
                                           << toQString(level_penalty_cases::kBoxes[7].message);
    QTest::newRow("absorb Text6 \"5%\"") << "absorb" << QStringList{"Text6=5%"}
                                         << toQString(hp_absorb_cases::kBoxes[4].message);
    // The "0" button empties every slot's values, and the picture button ticks them all.
    QTest::newRow("combocalc zeroed, then all ticked") << "combocalc" << QStringList{"Command2", "Command4"}
                                                       << toQString(rotation_cases::kZeroCast);
    // clang-format on
}

void DamageWindowsTest::refusedLeavesEverythingAsItWas()
{
    QFETCH(QString, window);
    QFETCH(QStringList, actions);
    QFETCH(QString, message);

    // The program's own message box.
    MessageBoxMessenger messenger;
    testing::MessageBoxAnswerer player;
    // Declared after the messenger and the answerer, the window is destroyed before them, so the
    // messenger it was given outlives it.
    const auto built = openWindow(window, &messenger);
    FormWindow *shown = built->window();
    QVERIFY(built->show());
    for (const QString &action : actions)
        act(*shown, action);
    // The old result goes in after the actions and before the press. A refusal that cleared or
    // rewrote the box would then show up as a difference.
    shown->findChild<QPlainTextEdit *>(resultBoxOf(window))->setPlainText(QStringLiteral("지난 결과"));

    // Every box, every tick and the result, all as they were.
    testing::pressAndCheckRefusedInBox(*shown, "Command1", player, message);
}

void DamageWindowsTest::enterInABoxCalculates_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");

    // Each of the ten cdamage boxes gets a row, since Enter has to work in whichever box the
    // player last typed. The other windows are sampled with one or two.
    for (const auto &box : cdamage_cases::kBoxes) {
        QTest::addRow("cdamage %s", std::string(box.name).c_str())
            << "cdamage" << QStringList{} << toQString(box.name) << toQString(cdamage_cases::kDefaultResult);
    }
    // clang-format off
    QTest::newRow("m_penalty Text1") << "m_penalty" << QStringList{} << "Text1" << toQString(level_penalty_cases::kDefaultResult);
    QTest::newRow("absorb Text6") << "absorb" << QStringList{} << "Text6" << toQString(hp_absorb_cases::kDefaultResult);
    // All slots must be ticked first. With none ticked the calculation would answer with a message
    // and leave the result box alone.
    QTest::newRow("combocalc Text37") << "combocalc" << QStringList{"Command4"} << "Text37" << kRotationAllTicked;
    QTest::newRow("combocalc adddam(11)") << "combocalc" << QStringList{"Command4"} << "adddam(11)" << kRotationAllTicked;
    // clang-format on
}

void DamageWindowsTest::enterInABoxCalculates()
{
    QFETCH(QString, window);
    QFETCH(QStringList, actions);
    QFETCH(QString, box);
    QFETCH(QString, expected);

    const auto built = openWindow(window);
    FormWindow *shown = built->window();
    const RecordingMessenger &messenger = built->messenger;
    for (const QString &action : actions)
        act(*shown, action);

    QTest::keyClick(shown->findChild<QLineEdit *>(box), Qt::Key_Return);

    QVERIFY(messenger.messages.empty());
    // toPlainText separates lines with a bare line feed while the expected texts carry CR LF, so
    // they go through asShown before the comparison.
    QCOMPARE(shown->findChild<QPlainTextEdit *>(resultBoxOf(window))->toPlainText(), asShown(expected));
}

void DamageWindowsTest::pastedNumbersReadAsTyped_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");

    // Copied from a chat line, a web page, a spreadsheet cell or a Korean input method.
    QTest::newRow("line break after") << QStringLiteral("2000\n") << "2000";
    // U+00A0 and U+3000 are blanks outside ASCII, so trimming ordinary spaces alone would not make
    // this text a number.
    QTest::newRow("no-break and ideographic spaces around") << QStringLiteral("\u00A0 2000 \u3000") << "2000";
    QTest::newRow("CR LF after a grouped number") << QStringLiteral("1,500\r\n") << "1500";
}

void DamageWindowsTest::pastedNumbersReadAsTyped()
{
    QFETCH(QString, pasted);
    QFETCH(QString, typed);

    const auto built = openWindow(QStringLiteral("cdamage"));
    FormWindow *window = built->window();
    const RecordingMessenger &messenger = built->messenger;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *defence = window->findChild<QLineEdit *>("Text11");  // 몬스터 방어
    auto *result = window->findChild<QPlainTextEdit *>("Text5");
    auto *calculate = window->findChild<QPushButton *>("Command1");
    // The typed number is calculated first and its result serves as the reference, so the test
    // needs no expected text of its own.
    retype(defence, typed);
    QTest::mouseClick(calculate, Qt::LeftButton);
    const QString typedResult = result->toPlainText();
    // Without this check two empty results would compare equal and the test would pass with
    // nothing calculated.
    QVERIFY(!typedResult.isEmpty());
    // Cleared so that the reference text cannot be mistaken for the result of the pasted number.
    result->clear();

    // Through the clipboard and Ctrl+V, as a player pastes: the box keeps the blanks.
    QGuiApplication::clipboard()->setText(pasted);
    defence->selectAll();
    QTest::keyClick(defence, Qt::Key_Delete);
    QTest::keyClick(defence, Qt::Key_V, Qt::ControlModifier);
    // Shows that the blanks really reached the box. If the paste had dropped them, the calculation
    // would only be tested with the plain number again.
    QCOMPARE(defence->text(), pasted);
    QTest::mouseClick(calculate, Qt::LeftButton);

    QVERIFY(messenger.messages.empty());
    QCOMPARE(result->toPlainText(), typedResult);
}

void DamageWindowsTest::enterOnAFocusedButtonPressesIt()
{
    const auto built = openWindow(QStringLiteral("cdamage"));
    FormWindow *window = built->window();
    // The spy has to be connected before the close button is pressed, as it records only signals
    // sent after its creation.
    QSignalSpy unload(window, &FormWindow::unloadRequested);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    auto *calculate = window->findChild<QPushButton *>("Command1");
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Return);
    QCOMPARE(window->findChild<QPlainTextEdit *>("Text5")->toPlainText(), asShown(cdamage_cases::kDefaultResult));

    auto *close = window->findChild<QPushButton *>("Command2");
    close->setFocus();
    // Key_Enter is the keypad's key and Key_Return the main one; the test uses one on each button.
    // The close must hide the window and ask for its unloading exactly once.
    QTest::keyClick(close, Qt::Key_Enter);
    QVERIFY(window->isHidden());
    QCOMPARE(unload.count(), 1);
}

void DamageWindowsTest::pictureButtonsTickAndUntickEverySlot()
{
    const auto built = openWindow(QStringLiteral("combocalc"));
    FormWindow &window = **built;
    const RecordingMessenger &messenger = built->messenger;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tickAll = window.findChild<QPushButton *>("Command4");
    auto *untickAll = window.findChild<QPushButton *>("Command5");
    // Only a small drawn picture, and a name for screen readers that the pointer shows too.
    QCOMPARE(tickAll->iconSize(), QSize(18, 18));
    QCOMPARE(untickAll->iconSize(), QSize(19, 19));
    QVERIFY(!tickAll->icon().isNull() && !untickAll->icon().isNull());
    QCOMPARE(tickAll->accessibleName(), QStringLiteral("모두 선택"));
    QCOMPARE(untickAll->accessibleName(), QStringLiteral("모두 해제"));
    QCOMPARE(tickAll->toolTip(), QStringLiteral("모두 선택"));
    QCOMPARE(untickAll->toolTip(), QStringLiteral("모두 해제"));

    const QList<QCheckBox *> boxes = slotCheckBoxes(window);
    // Taken before the first click, while every slot is still unticked, so it can be compared with
    // the window after the last one.
    const QStringList atStart = testing::everythingShown(window);
    // One slot is ticked by hand beforehand. A button that toggled the slots instead of setting
    // them would untick this one on the first press, and all twelve on the second.
    QTest::mouseClick(boxes[3], Qt::LeftButton);
    QTest::mouseClick(tickAll, Qt::LeftButton);
    for (QCheckBox *box : boxes)
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    QTest::mouseClick(tickAll, Qt::LeftButton);
    for (QCheckBox *box : boxes)
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));

    QTest::mouseClick(untickAll, Qt::LeftButton);
    for (QCheckBox *box : boxes)
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    // Every slot unticked as at the start, the boxes' texts and the result box left alone.
    QCOMPARE(testing::everythingShown(window), atStart);
    QVERIFY(messenger.messages.empty());
}

void DamageWindowsTest::zeroButtonEmptiesTheSlotsAndKeepsTheTicks()
{
    const auto built = openWindow(QStringLiteral("combocalc"));
    FormWindow &window = **built;
    const RecordingMessenger &messenger = built->messenger;
    // The values differ from the defaults 900, 55 and 30, so putting the defaults back would be
    // noticed as well as zeroing them. The word in cool(5) shows that a text that is no number is
    // replaced too.
    for (const char *action : {"sk(2)", "sk(9)", "Text44=1234", "Text43=7", "Text37=45", "cool(5)=abc"})
        act(window, QString::fromLatin1(action));
    window.findChild<QPlainTextEdit *>("text1")->setPlainText(QStringLiteral("지난 결과"));

    QTest::mouseClick(window.findChild<QPushButton *>("Command2"), Qt::LeftButton);

    const QList<QLineEdit *> fields = slotFields(window);
    // The count is 12 slots times 3 fields.
    QCOMPARE(fields.size(), 36);
    for (QLineEdit *field : fields)
        QCOMPARE(field->text(), QStringLiteral("0"));
    const QList<QCheckBox *> boxes = slotCheckBoxes(window);
    // Exactly the two slots ticked above may be ticked, which catches both a lost tick and an
    // added one.
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes[i]->isChecked(), i == 2 || i == 9);
    QCOMPARE(window.findChild<QLineEdit *>("Text44")->text(), QStringLiteral("1234"));
    QCOMPARE(window.findChild<QLineEdit *>("Text43")->text(), QStringLiteral("7"));
    QCOMPARE(window.findChild<QLineEdit *>("Text37")->text(), QStringLiteral("45"));
    QCOMPARE(window.findChild<QPlainTextEdit *>("text1")->toPlainText(), QStringLiteral("지난 결과"));
    QVERIFY(messenger.messages.empty());
}

void DamageWindowsTest::boxesAreAnnouncedWithTheirLabels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("boxName");  // what a screen reader announces for it: its label's text
    // clang-format off
    QTest::newRow("cdamage") << "cdamage" << "Text11" << "몬스터 방어 :";
    QTest::newRow("m_penalty") << "m_penalty" << "Text1" << "평타 데미지 :";
    QTest::newRow("absorb") << "absorb" << "Text6" << "케릭 HP :";
    QTest::newRow("combocalc") << "combocalc" << "Text37" << "단위시간 (초단위) :";
    // clang-format on
}

void DamageWindowsTest::boxesAreAnnouncedWithTheirLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, boxName);

    const auto built = openWindow(window);
    FormWindow *shown = built->window();
    auto name = [&](const QString &control) {
        // Asks Qt's accessibility layer, the source a screen reader draws on, and not the label
        // itself. The test thus covers the link between label and box, and the label's closing
        // colon stays part of the name.
        return QAccessible::queryAccessibleInterface(shown->findChild<QWidget *>(control))->text(QAccessible::Name);
    };
    QCOMPARE(name(box), boxName);
    // The result box has no row of its own, as its name is the same in all four windows.
    QCOMPARE(name(resultBoxOf(window)), QStringLiteral("계산 결과"));
}

// The test class has Q_OBJECT inside a .cpp file, so the code moc generates for it is included
// below, where the class is already complete.
VANTOR_WINDOW_TEST_MAIN(DamageWindowsTest)
#include "damage_windows_test.moc"
