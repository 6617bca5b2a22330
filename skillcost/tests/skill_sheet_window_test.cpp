// Drives the six skill sheets as a player does: their layout at the program's font, ticking by
// clicks, the calculate, preset, clear and close buttons.
#include "common/form_controls.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "skillcost/skillcost_tables.h"
#include "skillcost/skillcost_windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

using namespace vantor;
using vantor::testing::asShown;
using vantor::testing::BuiltWindow;
using vantor::testing::RecordingMessenger;

namespace {

// Builds each sheet through the catalogue entries of skillCostWindows and checks it from the
// outside: geometry, rendered pixels, clicks, keys and the text left in Text1. The helpers find
// controls by object name, map them to window coordinates and measure what a box paints. Each test
// opens its own sheet, so ticks and results do not carry over from one test to the next. Within a
// test they do, and the later steps of the preset test rely on the ticks and text left by the
// earlier ones.
QList<QCheckBox *> boxesOf(const QWidget &window)
{
    return window.findChildren<QCheckBox *>();
}

// The names are sorted as text, so "sk1(11)" comes before "sk1(3)". Expected lists must be written
// in that order, since they are compared element by element.
QStringList tickedBoxes(const QWidget &window)
{
    QStringList names;
    for (const QCheckBox *box : boxesOf(window)) {
        if (box->isChecked())
            names << box->objectName();
    }
    names.sort();
    return names;
}

// Ends the program on an unknown name instead of returning null, so callers use the result without
// a check.
QCheckBox *box(const QWidget &window, const QString &name)
{
    auto *found = window.findChild<QCheckBox *>(name);
    if (found == nullptr)
        qFatal("no box %s", qPrintable(name));
    return found;
}

// What a box draws on the rendered window, in window coordinates: the bounding rectangles of
// the pixels its tick box and its caption paint.
struct Ink {
    // The union of indicator and caption. A rectangle stays empty when nothing was painted in its
    // part.
    QRect all;
    QRect indicator;
    QRect caption;
    int captionBands = 0;  // runs of rows with caption ink: one per line of the caption
};

// Scans the box's rectangle pixel by pixel in an image of its whole window. Widget coordinates
// serve directly as image coordinates, so the image must have one pixel for each widget pixel.
Ink inkOf(const QImage &window, const QCheckBox *box)
{
    const QRect area(box->mapTo(box->window(), QPoint(0, 0)), box->size());
    QStyleOptionButton option;
    // The style places the indicator from the state and size in the option. Its answer is relative
    // to the box, hence the added area.left() below.
    option.initFrom(box);
    const int indicatorRight
        = area.left() + box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).right();
    const QColor background = box->palette().color(QPalette::Window);
    auto painted = [&](int x, int y) {
        // The differences of the three channels are added up: 20 in each gives 60 and counts as
        // painted, 16 in each gives 48 and does not. Faint smoothing at the edges of glyphs is
        // thus left out.
        const QColor colour = window.pixelColor(x, y);
        return std::abs(colour.red() - background.red()) + std::abs(colour.green() - background.green())
            + std::abs(colour.blue() - background.blue())
            > 48;
    };
    Ink ink;
    bool previousRowHadCaption = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool rowHasCaption = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!painted(x, y))
                continue;
            const QRect pixel(x, y, 1, 1);
            ink.all |= pixel;
            // right() is the last column inside a QRect, so a pixel on that column still belongs
            // to the tick box.
            if (x <= indicatorRight) {
                ink.indicator |= pixel;
            } else {
                ink.caption |= pixel;
                rowHasCaption = true;
            }
        }
        // Adds one where caption ink starts after a row without any. Rows of blank, ink, ink,
        // blank, ink give two bands.
        ink.captionBands += rowHasCaption && !previousRowHadCaption;
        previousRowHadCaption = rowHasCaption;
    }
    return ink;
}

// A box's own geometry() is relative to its frame; mapping to the window lets boxes of both frames
// be compared with each other and with the rendered image.
QRect geometryInWindow(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// A class's sheet as its catalogue entry builds it.
std::unique_ptr<BuiltWindow> openSheet(CharacterClass c)
{
    return std::make_unique<BuiltWindow>(
        [](BuiltWindow &built) { return skillCostWindows(built.messages, built.classChoice); }, skillSheetName(c));
}

void click(QWidget *control)
{
    // The event is handed straight to this control, even if another lies over it. The overlap test
    // therefore clicks through the window instead.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
}

}  // namespace

class SkillSheetWindowTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void sheet_data();
    void sheet();
    void everyBoxShowsWholeAndClicksAlone_data();
    void everyBoxShowsWholeAndClicksAlone();
    void calculateWritesTheThreeLines();
    void presetsAndClearingChangeTicksOnly();
    void enterOnABoxCalculatesSpaceTicks_data();
    void enterOnABoxCalculatesSpaceTicks();
};

void SkillSheetWindowTest::sheet_data()
{
    // Expected positions are in pixels and the layout tables in twips, 15 to a pixel: 8535 becomes
    // 569, 8760 becomes 584 and 8280 becomes 552.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("frame1Width");
    QTest::addColumn<int>("frame2Left");
    QTest::addColumn<int>("command5Left");
    QTest::addColumn<int>("boxes");

    // Sixty-four to fifty-seven skills and the seventy-seven upgrade boxes of every sheet.
    QTest::newRow("skillcalc1") << 1 << 569 << 584 << 552 << 64 + 77;
    QTest::newRow("skillcalc2") << 2 << 569 << 584 << 544 << 64 + 77;
    QTest::newRow("skillcalc3") << 3 << 569 << 584 << 544 << 60 + 77;
    QTest::newRow("skillcalc4") << 4 << 569 << 584 << 544 << 57 + 77;
    QTest::newRow("skillcalc5") << 5 << 577 << 592 << 544 << 61 + 77;
    QTest::newRow("skillcalc6") << 6 << 577 << 592 << 544 << 62 + 77;
}

void SkillSheetWindowTest::sheet()
{
    QFETCH(int, number);
    QFETCH(int, frame1Width);
    QFETCH(int, frame2Left);
    QFETCH(int, command5Left);
    QFETCH(int, boxes);

    const auto built = openSheet(CharacterClass(number));
    FormWindow &window = **built;
    auto *frame1 = window.findChild<QGroupBox *>("Frame1");
    auto *frame2 = window.findChild<QGroupBox *>("Frame2");
    QCOMPARE(frame1->title(), QStringLiteral("소드, 매직 스킬"));
    QCOMPARE(frame2->title(), QStringLiteral("업그레이드 스킬"));
    // From the frame constants: 120 / 15 = 8 for left and top, 11415 / 15 = 761 for the height.
    QCOMPARE(frame1->geometry(), QRect(8, 8, frame1Width, 761));
    QCOMPARE(frame2->geometry(), QRect(frame2Left, 8, 465, 761));
    QCOMPARE(window.findChild<QPlainTextEdit *>("Text1")->geometry(), QRect(frame2Left, 776, 465, 49));
    const struct {
        const char *name;
        const char *caption;
        QRect geometry;
    } buttons[] = {
        {"Command1", "계산하기", QRect(8, 784, 113, 33)},
        {"Command2", "업글스킬 자동체크 (소드 스킬 계열)", QRect(136, 784, 113, 33)},
        {"Command3", "업글스킬 자동체크 (매직 스킬 계열)", QRect(264, 784, 113, 33)},
        {"Command4", "닫기", QRect(392, 784, 113, 33)},
        {"Command5", "", QRect(command5Left, 784, 25, 33)},
    };
    for (const auto &expected : buttons) {
        const auto *button = window.findChild<QPushButton *>(expected.name);
        QVERIFY2(button != nullptr, expected.name);
        QCOMPARE(button->text(), QString::fromUtf8(expected.caption));
        QCOMPARE(button->geometry(), expected.geometry);
    }
    auto *clear = window.findChild<QPushButton *>("Command5");
    // This button has no text, so its purpose is readable only from the accessible name and the
    // tool tip.
    QCOMPARE(clear->accessibleName(), QStringLiteral("모두 지우기"));
    QCOMPARE(clear->toolTip(), QStringLiteral("모두 지우기"));
    QCOMPARE(clear->iconSize(), QSize(19, 19));

    // Catches a row of boxes that is short or too long even where the geometry above is right; the
    // fourth sheet, for example, has 57 + 77 = 134.
    QCOMPARE(boxesOf(window).size(), boxes);
    QVERIFY(tickedBoxes(window).isEmpty());
    QVERIFY(window.findChild<QPlainTextEdit *>("Text1")->toPlainText().isEmpty());
}

void SkillSheetWindowTest::everyBoxShowsWholeAndClicksAlone_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 6; ++number)
        QTest::addRow("skillcalc%d", number) << number;
}

void SkillSheetWindowTest::everyBoxShowsWholeAndClicksAlone()
{
    QFETCH(int, number);

    const auto built = openSheet(CharacterClass(number));
    FormWindow &window = **built;
    window.show();
    // The clicks below go through the window handle, so the window has to be on screen before they
    // are sent.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage rendered = window.grab().toImage();
    // On a display scaled by two the image would be twice as large and inkOf would read the wrong
    // pixels. The test stops here in that case.
    QCOMPARE(rendered.size(), window.size());
    const QList<QCheckBox *> boxes = boxesOf(window);

    for (QCheckBox *box : boxes) {
        const QString name = box->objectName();
        const Ink ink = inkOf(rendered, box);
        const QRect area = geometryInWindow(box);
        // The tick box and the caption, in one line or, wrapped, in two.
        QVERIFY2(!ink.indicator.isEmpty() && !ink.caption.isEmpty(), qPrintable(name));
        // Only this caption is laid out to wrap. A second band elsewhere means that a caption
        // broke unexpectedly, a single one here that it did not wrap.
        QCOMPARE(ink.captionBands, box->text() == QStringLiteral("아이즈 오브 마인드") ? 2 : 1);
        // Nothing of the caption cut off: it shows as wide and as tall as in a larger box (as wide
        // as this one for a wrapping caption, which must break into the same lines, and which
        // would run into the box's right edge if a line were too long).
        const bool wraps = qobject_cast<const FormCheckBox *>(box)->wordWrap();
        QVERIFY2(ink.caption.right() < area.right(), qPrintable(name));
        // Without a parent the box is its own window, so its rectangle starts at 0, 0 and matches
        // its grabbed image.
        FormCheckBox unclipped(box->text());
        unclipped.setWordWrap(wraps);
        // The narrowest box, 1215 twips or 81 pixels, is compared with one of 121. A wrapping box
        // keeps its width and only gains 10 pixels of height.
        unclipped.resize(box->width() + (wraps ? 0 : 40), box->height() + 10);
        const Ink whole = inkOf(unclipped.grab().toImage(), &unclipped);
        // Only sizes are compared, because the caption may sit at another height in the taller
        // box.
        QVERIFY2(ink.caption.height() == whole.caption.height() && ink.caption.width() == whole.caption.width(),
                 qPrintable(QStringLiteral("%1: caption %2 × %3 px, whole %4 × %5")
                                .arg(name)
                                .arg(ink.caption.width())
                                .arg(ink.caption.height())
                                .arg(whole.caption.width())
                                .arg(whole.caption.height())));
        const QWidget *frame = box->parentWidget();
        // The frame is shrunk by 2 pixels on each side so that ink on its border fails too. The
        // layout itself keeps boxes 60 twips, or 4 pixels, away from the right edge.
        QVERIFY2(geometryInWindow(frame).adjusted(2, 2, -2, -2).contains(ink.all), qPrintable(name));
        // No other box's rectangle, which takes the clicks inside it, reaches what this one shows.
        for (const QCheckBox *other : boxes) {
            // The other box counts with its whole rectangle, this one only with its ink: blank
            // margins may overlap, since nothing visible is lost there.
            if (other != box)
                QVERIFY2(!ink.all.intersects(geometryInWindow(other)),
                         qPrintable(name + " under " + other->objectName()));
        }

        // A player's click on the tick box, then on the caption, toggles that box alone.
        for (const QRect &target : {ink.indicator, ink.caption}) {
            // The first click ticks the box and the second unticks it, so each box starts with the
            // whole sheet unticked. That is why the expected list is either empty or this one
            // name.
            const bool wasTicked = box->isChecked();
            // Sent to the window, not to the box, so Qt itself picks the widget under the point,
            // and a box lying on top would take the click and fail the test.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target.center());
            QVERIFY2(box->isChecked() != wasTicked, qPrintable(name));
            QCOMPARE(tickedBoxes(window), wasTicked ? QStringList{} : QStringList{name});
        }
    }
}

void SkillSheetWindowTest::calculateWritesTheThreeLines()
{
    const auto built = openSheet(CharacterClass::Warrior);
    FormWindow &window = **built;
    const RecordingMessenger &messenger = built->messenger;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *result = window.findChild<QPlainTextEdit *>("Text1");
    auto *calculate = window.findChild<QPushButton *>("Command1");

    click(calculate);
    // With nothing ticked the three captions are still written, each with an empty amount and not
    // with a 0.
    QCOMPARE(result->toPlainText(), asShown("소드, 매직스킬 비용 : \r\n업그레이드 스킬 총 비용 : \r\n총합 : "));

    // 플래시 드로우, 파워 스텝 and 리플렉스 of 견습, ticked by clicks.
    for (const char *name : {"sk1(0)", "sk1(3)", "usk2(2)"})
        click(box(window, QString::fromLatin1(name)));
    click(calculate);
    // The two sums add up to the last line, 9,560 + 7,800 = 17,360, with commas between thousands.
    const QString shown = asShown("소드, 매직스킬 비용 : 9,560\r\n업그레이드 스킬 총 비용 : 7,800\r\n총합 : 17,360");
    QCOMPARE(result->toPlainText(), shown);
    // A second click writes the same, and calculating changes no tick.
    click(calculate);
    QCOMPARE(result->toPlainText(), shown);
    QCOMPARE(tickedBoxes(window), (QStringList{"sk1(0)", "sk1(3)", "usk2(2)"}));
    // The amounts go to the result box alone; calculating sends no message.
    QVERIFY(messenger.messages.empty());
}

void SkillSheetWindowTest::presetsAndClearingChangeTicksOnly()
{
    const auto built = openSheet(CharacterClass::Wizard);
    FormWindow &window = **built;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *result = window.findChild<QPlainTextEdit *>("Text1");
    // A marker text: if a preset wrote to the result box, the comparison after both presets would
    // no longer find it.
    result->setPlainText(QStringLiteral("지난 결과"));

    // With all upgrade boxes ticked beforehand, a preset has to remove ticks as well as set them
    // to reach its selection.
    for (QCheckBox *upgrade : boxesOf(window)) {
        if (upgrade->objectName().startsWith(QLatin1String("usk")))
            upgrade->setChecked(true);
    }
    box(window, "sk1(11)")->setChecked(true);  // 프리즈, the last 초보자 box of the 위저드 sheet
    click(window.findChild<QPushButton *>("Command2"));
    const QStringList sword = tickedBoxes(window);
    // The 35 upgrade boxes of the preset, and the skill box ticked above, which a preset must
    // leave alone.
    QCOMPARE(sword.size(), 35 + 1);
    QVERIFY(sword.contains("sk1(11)") && sword.contains("usk4(4)") && !sword.contains("usk4(6)"));
    // 마력 마스터리, 리플렉스 and 샤프 아이즈 of 견습 go.
    QVERIFY(sword.contains("usk2(0)") && !sword.contains("usk2(1)") && !sword.contains("usk2(2)")
            && !sword.contains("usk2(3)"));

    // Pressed while the first preset's ticks are still there. The count of 36 holds only if this
    // selection replaces the earlier one: usk4(4) goes and usk4(6) comes.
    click(window.findChild<QPushButton *>("Command3"));
    const QStringList magic = tickedBoxes(window);
    QCOMPARE(magic.size(), 35 + 1);
    QVERIFY(magic.contains("usk4(6)") && !magic.contains("usk4(4)") && magic.contains("usk10(11)"));
    QCOMPARE(result->toPlainText(), QStringLiteral("지난 결과"));

    // Without this skill the first amount is empty, and the total equals the upgrade cost of the
    // second preset.
    box(window, "sk1(11)")->setChecked(false);
    click(window.findChild<QPushButton *>("Command1"));
    QCOMPARE(result->toPlainText(),
             asShown("소드, 매직스킬 비용 : \r\n업그레이드 스킬 총 비용 : 81,250,050\r\n총합 : 81,250,050"));

    for (QCheckBox *any : boxesOf(window))
        any->setChecked(true);
    click(window.findChild<QPushButton *>("Command5"));
    QVERIFY(tickedBoxes(window).isEmpty());
    // Clearing takes away ticks, not boxes: all 137 are still on the sheet.
    QCOMPARE(boxesOf(window).size(), 60 + 77);
    QCOMPARE(result->toPlainText(),
             asShown("소드, 매직스킬 비용 : \r\n업그레이드 스킬 총 비용 : 81,250,050\r\n총합 : 81,250,050"));
}

void SkillSheetWindowTest::enterOnABoxCalculatesSpaceTicks_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("ticked");
    // True when the keys alone must already have written the result, false when the text must
    // still differ from it.
    QTest::addColumn<bool>("calculates");

    // clang-format off
    QTest::newRow("Space ticks, Return calculates") << 1 << "sk1(0)" << "Space Return" << QStringList{"sk1(0)"} << true;
    QTest::newRow("keypad Enter on an upgrade box")
        << 6 << "usk10(11)" << "Space Num+Enter" << QStringList{"usk10(11)"} << true;
    // Nothing is ticked, yet the result box is not empty afterwards: it holds the three captions
    // without amounts, which tells this case from one that never calculated.
    QTest::newRow("Return on an unticked box ticks nothing") << 3 << "sk1(11)" << "Return" << QStringList{} << true;
    // Tab has to follow the index order of the boxes, from sk1(0) to sk1(1).
    QTest::newRow("Tab to the next box, Space, Return")
        << 2 << "sk1(0)" << "Tab Space Return" << QStringList{"sk1(1)"} << true;
    QTest::newRow("Space alone only ticks") << 4 << "usk2(2)" << "Space" << QStringList{"usk2(2)"} << false;
    QTest::newRow("Return in the result box is a line break") << 5 << "Text1" << "Return" << QStringList{} << false;
    QTest::newRow("Return on 닫기 closes without calculating") << 1 << "Command4" << "Return" << QStringList{} << false;
    // clang-format on
}

void SkillSheetWindowTest::enterOnABoxCalculatesSpaceTicks()
{
    QFETCH(int, number);
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    QFETCH(QStringList, ticked);
    QFETCH(bool, calculates);

    const auto built = openSheet(CharacterClass(number));
    FormWindow &window = **built;
    const RecordingMessenger &messenger = built->messenger;
    // Attached before any key is pressed, as a spy records only signals sent after it was created.
    QSignalSpy unload(&window, &FormWindow::unloadRequested);
    auto *result = window.findChild<QPlainTextEdit *>("Text1");
    testing::pressKeys(&window, focused, keys);
    // A failed check inside the helper ends only the helper, so the test has to look for it and
    // stop on its own.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(tickedBoxes(window), ticked);
    const QString afterKeys = result->toPlainText();
    // Enter gave exactly what "계산하기" gives for these ticks.
    window.findChild<QPushButton *>("Command1")->click();
    // Space alone leaves the text empty while the button then writes three lines, so the texts
    // differ and false is expected. After Return on a box both are the same.
    QCOMPARE(afterKeys == result->toPlainText(), calculates);
    // Closing is only requested by a signal, so the sheet still exists and its calculate button
    // could be clicked above.
    QCOMPARE(unload.count(), focused == QStringLiteral("Command4") ? 1 : 0);
    QVERIFY(messenger.messages.empty());
}

VANTOR_WINDOW_TEST_MAIN(SkillSheetWindowTest)
#include "skill_sheet_window_test.moc"
