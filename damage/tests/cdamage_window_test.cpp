// Drives the skill damage window as a player does: its layout, the calculate and close buttons.
#include "common/app_look.h"
#include "common/tests/core_test_support.h"
#include "common/tests/ui_test_support.h"
#include "damage/cdamage_window.h"
#include "damage/tests/cdamage_cases.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace vantor;
using vantor::testing::fromUtf8;
using vantor::cdamage_cases::kBoxes;
using vantor::testing::ModalWatchdog;
using vantor::testing::RecordingMessenger;
using vantor::testing::retype;
using vantor::testing::shownText;

namespace {


// What the result box shows: Qt keeps the calculator's CR LF as plain line feeds.
QString shownResult(std::string_view resultText)
{
    return fromUtf8(resultText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}


// Takes the texts of the ten boxes in kBoxes order, so that two calls on one window can be
// compared entry by entry. It dereferences what findChild returns, so a renamed box crashes here
// instead of failing a check.
QStringList inputTexts(const QWidget &window)
{
    QStringList texts;
    for (const auto &box : kBoxes)
        texts << window.findChild<QLineEdit *>(fromUtf8(box.name))->text();
    return texts;
}


}  // namespace

// Each test builds its own messenger and window, so texts typed in one test or data row never
// reach the next. What they share is the watchdog, which cleanup() empties.
class CdamageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void calculateWritesTheSixLines();
    void refusedLeavesEverythingAsItWas_data();
    void refusedLeavesEverythingAsItWas();
    void pastedNumbersReadAsTyped_data();
    void pastedNumbersReadAsTyped();
    void enterInABoxCalculates_data();
    void enterInABoxCalculates();
    void closeButtonHidesAndUnloads();
    void enterOnAFocusedButtonPressesIt();
    void titleBarCloseUnloads();
    void captionsFitAndEveryControlHasAName();

private:
    ModalWatchdog watchdog;
};

void CdamageWindowTest::initTestCase()
{
    // The look is applied once, before the first window exists, so that the sizes and caption
    // widths checked later are all measured under it. The cast relies on QTEST_MAIN having created
    // a QApplication.
    applyApplicationLook(*static_cast<QApplication *>(QCoreApplication::instance()));
}

void CdamageWindowTest::cleanup()
{
    // Qt Test calls this after each test and each data row, so whatever the watchdog noted is
    // charged to the row that caused it.
    QVERIFY(watchdog.takeSeen().isEmpty());
}

// At 15 twips to the pixel, 6765 / 15 = 451 and 4470 / 15 = 298. Equal minimum and maximum sizes
// are what pin the window to that size.
void CdamageWindowTest::window()
{
    RecordingMessenger messenger;
    CdamageWindow window(messenger);

    QCOMPARE(window.objectName(), QStringLiteral("cdamage"));
    QCOMPARE(window.windowTitle(), QStringLiteral("데미지 계산"));
    // 6765 × 4470 twips, and the player cannot resize it.
    QCOMPARE(window.size(), QSize(451, 298));
    QCOMPARE(window.minimumSize(), QSize(451, 298));
    QCOMPARE(window.maximumSize(), QSize(451, 298));
}

// Gives controls() one row per control, named after the control. The buddy column is filled for
// labels and left empty for the rest, where it is not looked at.
void CdamageWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("buddy");  // for a label: the box a screen reader announces it with

    // Twips converted on the edges, relative to the frame for the boxes inside one.
    QTest::newRow("Frame1") << "Frame1" << "QGroupBox" << "cdamage" << "아이템 관련 입력 사항" << QRect(8, 8, 209, 137) << "";
    QTest::newRow("Frame2") << "Frame2" << "QGroupBox" << "cdamage" << "스킬 관련 및 기타 입력 사항" << QRect(8, 152, 209, 137) << "";
    // Both frames hold five boxes at the same heights, 24 pixels apart. The index picks the frame
    // with i < 5 and the height with i % 5: i = 7, Text9, lies in Frame2 at top 64.
    const int boxTops[] = {16, 40, 64, 88, 112};
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const QString name = fromUtf8(kBoxes[i].name);
        QTest::newRow(qPrintable(name)) << name << "QLineEdit" << (i < 5 ? "Frame1" : "Frame2")
                                        << fromUtf8(kBoxes[i].defaultText) << QRect(136, boxTops[i % 5], 57, 18) << "";
    }
    struct Label {
        const char *name;
        const char *caption;
        int width;
    };
    // Runs parallel to kBoxes, because entry i takes kBoxes[i] as its buddy. There is no Label5,
    // since Text5 is the result box and not an input.
    const Label labels[] = {
        {"Label1", "크확 증가 총합 :", 105},    {"Label2", "크뎀 증가 총합 :", 105},
        {"Label3", "공(마공)격력 총합 :", 129}, {"Label4", "스킬 증폭 총합 :", 105},
        {"Label6", "추가 공격력 총합 :", 105},  {"Label7", "공(마공)격력 증폭 :", 113},
        {"Label8", "추가 공격력 :", 113},       {"Label9", "케릭터 레벨 :", 113},
        {"Label10", "몬스터 레벨 :", 113},      {"Label11", "몬스터 방어 :", 113},
    };
    // A label starts three pixels below the top of its box, so these heights have to move together
    // with boxTops.
    const int labelTops[] = {19, 43, 67, 91, 115};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        QTest::newRow(labels[i].name) << labels[i].name << "QLabel" << (i < 5 ? "Frame1" : "Frame2")
                                      << QString::fromUtf8(labels[i].caption)
                                      << QRect(8, labelTops[i % 5], labels[i].width, 17) << fromUtf8(kBoxes[i].name);
    }
    // The top of 13 is a rounded edge: the box starts at 190 twips, which is 12.67 pixels. Its
    // lower edge at 3085 twips rounds to 206, and 206 - 13 gives the height of 193.
    QTest::newRow("Text5") << "Text5" << "QPlainTextEdit" << "cdamage" << "" << QRect(224, 13, 217, 193) << "";
    QTest::newRow("Command1") << "Command1" << "QPushButton" << "cdamage" << "계산하기" << QRect(264, 224, 145, 25) << "";
    QTest::newRow("Command2") << "Command2" << "QPushButton" << "cdamage" << "닫기" << QRect(264, 264, 145, 25) << "";
}

void CdamageWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(QString, buddy);

    RecordingMessenger messenger;
    CdamageWindow window(messenger);
    const QWidget *control = window.findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    // inherits() goes by class name and accepts subclasses, so a control may be a specialised
    // version of the expected type. On failure the actual class name is printed.
    QVERIFY2(control->inherits(type.toLatin1().constData()), control->metaObject()->className());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(shownText(control), text);
    QCOMPARE(control->geometry(), geometry);
    // A label without a buddy would leave its box unnamed for a screen reader, so the link is
    // checked along with the looks.
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        QVERIFY(label->buddy() != nullptr);
        QCOMPARE(label->buddy()->objectName(), buddy);
    }
}

// With the default boxes the raw damage is (55 / 100 + 1.85) * 900 + 188.80 = 2348.8 and the
// penalty 2000 - (120 - 150 + 1) = 2029. The normal hit is 2348.8 - 2029 + 15 = 334.8, the
// critical 2.2 * 319.8 + 15 = 718.56. At a critical rate of 50 the last two lines agree, both
// 526.68 before rounding.
void CdamageWindowTest::calculateWritesTheSixLines()
{
    RecordingMessenger messenger;
    CdamageWindow window(messenger);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(window.findChild<QPushButton *>("Command1"), Qt::LeftButton);

    QVERIFY(messenger.messages.empty());
    QCOMPARE(window.findChild<QPlainTextEdit *>("Text5")->toPlainText(), shownResult(cdamage_cases::kDefaultResult));
    testing::saveSnapshot(&window);
}

void CdamageWindowTest::refusedLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");

    // One box at a time is spoilt, so the message must be that box's own. Even positions get a
    // number with a percent sign and odd ones get letters, which covers both kinds of bad text.
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const QString name = fromUtf8(kBoxes[i].name);
        const QString bad = i % 2 == 0 ? QStringLiteral("50%") : QStringLiteral("abc");
        QTest::addRow("%s \"%s\"", qPrintable(name), qPrintable(bad))
            << QStringList{name + QLatin1Char('=') + bad} << fromUtf8(kBoxes[i].message);
    }
    // Both texts are valid numbers and pass the box checks, but (0.55 + 10) * 1e308 is beyond the
    // largest double, so the refusal comes from the calculation itself.
    QTest::newRow("too large to calculate")
        << QStringList{"Text3=1e308", "Text7=10"} << fromUtf8(cdamage_cases::kNumericFault);
}

void CdamageWindowTest::refusedLeavesEverythingAsItWas()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);

    RecordingMessenger messenger;
    CdamageWindow window(messenger);
    for (const QString &change : changes)
        retype(window.findChild<QLineEdit *>(change.section(QLatin1Char('='), 0, 0)), change.section(QLatin1Char('='), 1));
    auto *result = window.findChild<QPlainTextEdit *>("Text5");
    // An old result is planted so that a refusal which cleared or rewrote the box would be
    // noticed; an empty box could not show the difference.
    result->setPlainText(QStringLiteral("지난 결과"));
    // Taken after the retyping, so the comparison at the end expects the bad text to stay in its
    // box, not the default to come back.
    const QStringList typed = inputTexts(window);

    QTest::mouseClick(window.findChild<QPushButton *>("Command1"), Qt::LeftButton);

    // The count is checked first because QCOMPARE leaves the test on failure, which keeps
    // messages[0] from being read out of an empty list.
    QCOMPARE(messenger.messages.size(), std::size_t{1});
    QCOMPARE(fromUtf8(messenger.messages[0].text), message);
    QVERIFY(messenger.messages[0].kind == MessageKind::Error);
    QCOMPARE(result->toPlainText(), QStringLiteral("지난 결과"));
    QCOMPARE(inputTexts(window), typed);
}

void CdamageWindowTest::pastedNumbersReadAsTyped_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");

    // Copied from a chat line, a web page, a spreadsheet cell or a Korean input method.
    QTest::newRow("line break after") << QStringLiteral("2000\n") << "2000";
    QTest::newRow("no-break and ideographic spaces around") << QStringLiteral("\u00A0 2000 \u3000") << "2000";
    QTest::newRow("CR LF after a grouped number") << QStringLiteral("1,500\r\n") << "1500";
}

// Calculates twice, first with the plain number typed and then with the pasted form, and expects
// the same result text. No expected damage figures are needed in the rows.
void CdamageWindowTest::pastedNumbersReadAsTyped()
{
    QFETCH(QString, pasted);
    QFETCH(QString, typed);

    RecordingMessenger messenger;
    CdamageWindow window(messenger);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *defence = window.findChild<QLineEdit *>("Text11");  // 몬스터 방어
    auto *result = window.findChild<QPlainTextEdit *>("Text5");
    auto *calculate = window.findChild<QPushButton *>("Command1");
    retype(defence, typed);
    QTest::mouseClick(calculate, Qt::LeftButton);
    const QString typedResult = result->toPlainText();
    QVERIFY(!typedResult.isEmpty());
    // Without this the second comparison could pass on the text left over from the first
    // calculation.
    result->clear();

    // Through the clipboard and Ctrl+V, as a player pastes: the box keeps the blanks.
    QGuiApplication::clipboard()->setText(pasted);
    defence->selectAll();
    QTest::keyClick(defence, Qt::Key_Delete);
    QTest::keyClick(defence, Qt::Key_V, Qt::ControlModifier);
    // Makes sure the line break or blanks really arrived in the box. Had they been dropped on the
    // way, the row would only repeat the typed case.
    QCOMPARE(defence->text(), pasted);
    QTest::mouseClick(calculate, Qt::LeftButton);

    QVERIFY(messenger.messages.empty());
    QCOMPARE(result->toPlainText(), typedResult);
}

void CdamageWindowTest::enterInABoxCalculates_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &box : kBoxes)
        QTest::newRow(std::string(box.name).c_str()) << fromUtf8(box.name);
}

// The key goes straight to the box and the window is never shown, so this tests the Enter handling
// of each box without the button being touched. The texts are the defaults, hence the default
// result.
void CdamageWindowTest::enterInABoxCalculates()
{
    QFETCH(QString, name);

    RecordingMessenger messenger;
    CdamageWindow window(messenger);

    QTest::keyClick(window.findChild<QLineEdit *>(name), Qt::Key_Return);

    QVERIFY(messenger.messages.empty());
    QCOMPARE(window.findChild<QPlainTextEdit *>("Text5")->toPlainText(), shownResult(cdamage_cases::kDefaultResult));
}

// The spy is attached before the click and must count exactly one request, since a close handled
// by both the button and the close event would count two.
void CdamageWindowTest::closeButtonHidesAndUnloads()
{
    RecordingMessenger messenger;
    CdamageWindow window(messenger);
    QSignalSpy unload(&window, &FormWindow::unloadRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(window.findChild<QPushButton *>("Command2"), Qt::LeftButton);

    QVERIFY(window.isHidden());
    QCOMPARE(unload.count(), 1);
}

// Return is sent to the calculate button and the keypad's Enter to the close button, so both key
// codes are covered. If Enter on the close button calculated instead, the window would stay
// visible.
void CdamageWindowTest::enterOnAFocusedButtonPressesIt()
{
    RecordingMessenger messenger;
    CdamageWindow window(messenger);
    QSignalSpy unload(&window, &FormWindow::unloadRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *calculate = window.findChild<QPushButton *>("Command1");
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Return);
    QCOMPARE(window.findChild<QPlainTextEdit *>("Text5")->toPlainText(), shownResult(cdamage_cases::kDefaultResult));

    auto *close = window.findChild<QPushButton *>("Command2");
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Enter);
    QVERIFY(window.isHidden());
    QCOMPARE(unload.count(), 1);
}

void CdamageWindowTest::titleBarCloseUnloads()
{
    RecordingMessenger messenger;
    CdamageWindow window(messenger);
    QSignalSpy unload(&window, &FormWindow::unloadRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // close() goes through the window's close event without Command2, and returns true only if the
    // window accepted it.
    QVERIFY(window.close());

    QCOMPARE(unload.count(), 1);
}

void CdamageWindowTest::captionsFitAndEveryControlHasAName()
{
    RecordingMessenger messenger;
    CdamageWindow window(messenger);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Both helpers return the offending controls as a list, so a failure names all of them at once
    // instead of stopping at the first.
    const QStringList clipped = testing::clippedCaptions(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList unnamed = testing::unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(" "))));
    // The boxes take their labels' text, the result box its own name.
    auto name = [&](const char *control) {
        return QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("Text11"), QStringLiteral("몬스터 방어 :"));
    QCOMPARE(name("Text5"), QStringLiteral("계산 결과"));
}

QTEST_MAIN(CdamageWindowTest)
#include "cdamage_window_test.moc"
