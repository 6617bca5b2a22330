// The window-table checks and the twips rule, on small fixture tables.
#include "common/class_chooser_table.h"
#include "common/twips.h"
#include "common/window_table.h"

#include <QTest>

#include <algorithm>
#include <array>

Q_DECLARE_METATYPE(vantor::PixelRect)
Q_DECLARE_METATYPE(vantor::ControlRow)

using namespace vantor;

class WindowTableTest : public QObject {
    Q_OBJECT
private slots:
    void pixelsKeepNeighboursFlush_data();
    void pixelsKeepNeighboursFlush();
    void soundTableHasNoProblems();
    void brokenTablesAreReported_data();
    void brokenTablesAreReported();
    void chooserTablesOpenOnTheFirstClass();
};

void WindowTableTest::pixelsKeepNeighboursFlush_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<PixelRect>("expected");
    QTest::newRow("exact multiples") << 240 << 1695 << PixelRect{16, 16, 113, 113};
    // 3360 + 3255 = 6615 → 441; rounding the width alone would give 217 and leave a gap.
    QTest::newRow("edges rounded, not sizes") << 3360 << 3255 << PixelRect{224, 224, 217, 217};
    QTest::newRow("half rounds up") << 7 << 8 << PixelRect{0, 0, 1, 1};
    QTest::newRow("just below half") << 0 << 7 << PixelRect{0, 0, 0, 0};
}

void WindowTableTest::pixelsKeepNeighboursFlush()
{
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(PixelRect, expected);
    const PixelRect px = toPixels({left, left, width, width});
    QCOMPARE(px.x, expected.x);
    QCOMPARE(px.width, expected.width);
    QCOMPARE(px.y, expected.y);
    QCOMPARE(px.height, expected.height);
    // A neighbour starting where this control ends starts on the pixel where it ends.
    QCOMPARE(toPixels({left + width, 0, 100, 10}).x, px.x + px.width);
}

namespace {

// clang-format off
constexpr std::array kSound = {
    ControlRow{.kind = ControlKind::Frame, .name = "Frame1", .rect = {120, 120, 3000, 2000}, .text = "frame"},
    ControlRow{.kind = ControlKind::Label, .name = "Label1", .parent = "Frame1", .rect = {120, 285, 1500, 255},
               .text = "a", .buddy = "Text1"},
    ControlRow{.kind = ControlKind::TextBox, .name = "Text1", .parent = "Frame1", .rect = {2040, 240, 855, 270}},
    ControlRow{.kind = ControlKind::Button, .name = "Command1", .rect = {3200, 120, 800, 3880}, .text = "확인"},
    ControlRow{.kind = ControlKind::MultiLineTextBox, .name = "Text2", .rect = {120, 2200, 3000, 1000}, .accessibleName = "결과"},
    ControlRow{.kind = ControlKind::PictureButton, .name = "Command2", .rect = {120, 3300, 375, 375},
               .picture = Picture::EmptyBox, .accessibleName = "모두 지우기"},
};
// clang-format on

}  // namespace

void WindowTableTest::soundTableHasNoProblems()
{
    const WindowTable table{.name = "fixture", .clientWidth = 4000, .clientHeight = 4000, .controls = kSound};
    QCOMPARE(tableProblems(table).size(), std::size_t(0));
}

void WindowTableTest::brokenTablesAreReported_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<ControlRow>("replacement");
    QTest::addColumn<QString>("problem");
    // clang-format off
    QTest::newRow("button past the right edge")
        << 3 << ControlRow{.kind = ControlKind::Button, .name = "Command1", .rect = {3201, 120, 800, 100}, .text = "확인"}
        << "fixture.Command1: does not lie inside its parent";
    QTest::newRow("box past its frame's bottom")
        << 2 << ControlRow{.kind = ControlKind::TextBox, .name = "Text1", .parent = "Frame1", .rect = {2040, 1800, 855, 270}}
        << "fixture.Text1: does not lie inside its parent";
    QTest::newRow("parent that is not a frame")
        << 2 << ControlRow{.kind = ControlKind::TextBox, .name = "Text1", .parent = "Label1", .rect = {0, 0, 10, 10}}
        << "fixture.Text1: parent is not an earlier frame";
    QTest::newRow("duplicate name")
        << 3 << ControlRow{.kind = ControlKind::Button, .name = "Text1", .rect = {0, 0, 10, 10}, .text = "확인"}
        << "fixture.Text1: duplicate name";
    QTest::newRow("buddy naming a label")
        << 3 << ControlRow{.kind = ControlKind::Label, .name = "Label9", .rect = {0, 0, 10, 10}, .buddy = "Label1"}
        << "fixture.Label9: buddy is not an input control";
    QTest::newRow("box no label names")
        << 1 << ControlRow{.kind = ControlKind::Label, .name = "Label1", .parent = "Frame1", .rect = {0, 0, 10, 10}}
        << "fixture.Text1: has no name for screen readers";
    QTest::newRow("result box without a name")
        << 4 << ControlRow{.kind = ControlKind::MultiLineTextBox, .name = "Text2", .rect = {120, 2200, 3000, 1000}}
        << "fixture.Text2: has no name for screen readers";
    QTest::newRow("picture button without a name")
        << 5 << ControlRow{.kind = ControlKind::PictureButton, .name = "Command2", .rect = {120, 3300, 375, 375}, .picture = Picture::TickedBox}
        << "fixture.Command2: has no name for screen readers";
    QTest::newRow("picture button without a picture")
        << 5 << ControlRow{.kind = ControlKind::PictureButton, .name = "Command2", .rect = {120, 3300, 375, 375}, .accessibleName = "모두 선택"}
        << "fixture.Command2: a picture belongs to a picture button, and a picture button needs one";
    QTest::newRow("buddy naming nothing")
        << 3 << ControlRow{.kind = ControlKind::Label, .name = "Label9", .rect = {0, 0, 10, 10}, .buddy = "Text9"}
        << "fixture.Label9: buddy is not an input control";
    QTest::newRow("empty size")
        << 3 << ControlRow{.kind = ControlKind::Button, .name = "Command1", .rect = {0, 0, 0, 10}, .text = "확인"}
        << "fixture.Command1: does not lie inside its parent";
    // clang-format on
}

void WindowTableTest::brokenTablesAreReported()
{
    QFETCH(int, row);
    QFETCH(ControlRow, replacement);
    QFETCH(QString, problem);
    auto controls = kSound;
    controls[static_cast<std::size_t>(row)] = replacement;
    const WindowTable table{.name = "fixture", .clientWidth = 4000, .clientHeight = 4000, .controls = controls};
    const auto problems = tableProblems(table);
    QCOMPARE(problems.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(problems.front()), problem);
}

void WindowTableTest::chooserTablesOpenOnTheFirstClass()
{
    // Both choosers' controls: exactly one class selected as a chooser opens, 워리어.
    QCOMPARE(std::ranges::count_if(kClassChooserControls, &ControlRow::checked), 1);
    QCOMPARE(std::ranges::find_if(kClassChooserControls, &ControlRow::checked)->name,
             classOptionName(CharacterClass::Warrior));
    QCOMPARE(classOptionName(CharacterClass::Warrior), std::string_view("op(0)"));
    QCOMPARE(classOptionName(CharacterClass::ForceBlader), std::string_view("op(5)"));
}

QTEST_APPLESS_MAIN(WindowTableTest)
#include "window_table_test.moc"
