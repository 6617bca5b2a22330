// Checks the skill sheets' generated tables: every skill a box in its rank's row, the rows laid
// out as the players' sheets are, and no box in another's way.
#include "common/qt_text.h"
#include "skillcost/skillcost_tables.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace vantor;

namespace {

const ControlRow *find(const WindowTable &table, std::string_view name)
{
    const auto found = std::ranges::find(table.controls, name, &ControlRow::name);
    return found == table.controls.end() ? nullptr : &*found;
}

bool overlap(const TwipRect &a, const TwipRect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

// The label tops the rows' boxes call for: a label 480 below the last line of boxes of the row
// above (360 after 포스 실더's A.익스퍼트), the first line 240 below the label, lines 360 apart.
std::vector<int> labelTopsFor(const std::vector<int> &boxesPerRow, int classNumber)
{
    std::vector<int> tops{240};
    for (std::size_t row = 0; row + 1 < boxesPerRow.size(); ++row) {
        const int lines = (boxesPerRow[row] + 3) / 4;
        const int lastLine = tops.back() + 240 + 360 * (lines - 1);
        tops.push_back(lastLine + (classNumber == 5 && row == 4 ? 360 : 480));
    }
    return tops;
}

}  // namespace

class SkillcostTablesTest : public QObject {
    Q_OBJECT

private slots:
    void sheet_data();
    void sheet();
    void rowsStandWhereTheirBoxesLeaveRoom_data();
    void rowsStandWhereTheirBoxesLeaveRoom();
};

void SkillcostTablesTest::sheet_data()
{
    QTest::addColumn<int>("number");
    for (const SkillClass &skillClass : kSkillClasses)
        QTest::newRow(std::string(skillClass.name).c_str()) << int(skillClass.characterClass);
}

void SkillcostTablesTest::sheet()
{
    QFETCH(int, number);

    const auto generated = skillSheetTable(CharacterClass(number));
    const WindowTable table = generated->table();

    // Every skill of the class and every upgrade skill of the rank, in index order, as a box
    // bearing its name; nothing else in the frames but the rank labels.
    const SkillClass &skillClass = vantor::skillClass(CharacterClass(number));
    std::vector<const ControlRow *> boxes;
    for (const ControlRow &control : table.controls) {
        if (control.kind == ControlKind::CheckBox)
            boxes.push_back(&control);
    }
    std::size_t next = 0;
    for (int row = 0; row < kRankCount; ++row) {
        const auto &skills = skillClass.rows[static_cast<std::size_t>(row)];
        for (std::size_t box = 0; box < skills.size(); ++box, ++next) {
            QVERIFY(next < boxes.size());
            QCOMPARE(toQString(boxes[next]->name), toQString(skillBoxName(row, static_cast<int>(box))));
            QCOMPARE(toQString(boxes[next]->parent), QStringLiteral("Frame1"));
            QCOMPARE(toQString(boxes[next]->text), toQString(skills[box].caption));
        }
    }
    for (int row = 0; row < kRankCount; ++row) {
        for (int box = 0; box < upgradeBoxCount(row); ++box, ++next) {
            QVERIFY(next < boxes.size());
            QCOMPARE(toQString(boxes[next]->name), toQString(upgradeBoxName(row, box)));
            QCOMPARE(toQString(boxes[next]->parent), QStringLiteral("Frame2"));
            QCOMPARE(toQString(boxes[next]->text), toQString(kUpgradeSkills[static_cast<std::size_t>(box)].caption));
        }
    }
    QCOMPARE(next, boxes.size());

    // As wide as their captions need within the form's range, none over another; the three
    // "아이즈 오브 마인드" boxes alone taller, wrapping their caption.
    int wrapped = 0;
    for (const ControlRow *box : boxes) {
        QVERIFY2(box->rect.width >= 1215 && box->rect.width <= 2295, box->name.data());
        const bool tall = box->text == "아이즈 오브 마인드";
        QCOMPARE(box->wordWrap, tall);
        QCOMPARE(box->rect.height, tall ? 375 : 255);
        wrapped += tall;
        for (const ControlRow *other : boxes) {
            if (other != box && other->parent == box->parent)
                QVERIFY2(!overlap(box->rect, other->rect),
                         (std::string(box->name) + " " + std::string(other->name)).c_str());
        }
    }
    QCOMPARE(wrapped, 3);

    // The picture button and the result box need names of their own for screen readers.
    QCOMPARE(toQString(find(table, "Command5")->accessibleName), QStringLiteral("모두 지우기"));
    QVERIFY(find(table, "Command5")->picture == Picture::EmptyBox);
    QVERIFY(!find(table, "Text1")->accessibleName.empty());
}

void SkillcostTablesTest::rowsStandWhereTheirBoxesLeaveRoom_data()
{
    sheet_data();
}

void SkillcostTablesTest::rowsStandWhereTheirBoxesLeaveRoom()
{
    QFETCH(int, number);

    const auto generated = skillSheetTable(CharacterClass(number));
    const WindowTable table = generated->table();
    const SkillClass &skillClass = vantor::skillClass(CharacterClass(number));
    std::vector<int> skillRows;
    std::vector<int> upgradeRows;
    for (int row = 0; row < kRankCount; ++row) {
        skillRows.push_back(static_cast<int>(skillClass.rows[static_cast<std::size_t>(row)].size()));
        upgradeRows.push_back(upgradeBoxCount(row));
    }
    // The tabled tops agree with the rows they follow, on both frames.
    const SheetLayout &layout = sheetLayout(CharacterClass(number));
    QCOMPARE(std::vector<int>(layout.frame1LabelTops.begin(), layout.frame1LabelTops.end()),
             labelTopsFor(skillRows, number));
    QCOMPARE(std::vector<int>(kFrame2LabelTops.begin(), kFrame2LabelTops.end()), labelTopsFor(upgradeRows, 0));

    // Each rank's label at its top, and its boxes in their columns and lines below it; only
    // 포스 블레이더's "필드 오브 엑스크레이션" stands off its column, at 4320.
    struct Frame {
        const char *name;
        const std::vector<int> &boxesPerRow;
        std::array<int, 4> columns;
        const int *labelTops;
        std::array<const char *, kRankCount> labels;
        std::string (*boxName)(int, int);
    };
    // clang-format off
    const Frame frames[] = {
        {"Frame1", skillRows, {240, 2160, 4200, 6240}, layout.frame1LabelTops.data(),
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9(0)", "Label9(1)"},
         &skillBoxName},
        {"Frame2", upgradeRows, {240, 1920, 3720, 5400}, kFrame2LabelTops.data(),
         {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label18", "Label16", "Label17", "Label19"},
         &upgradeBoxName},
    };
    // clang-format on
    for (const Frame &frame : frames) {
        for (int row = 0; row < kRankCount; ++row) {
            const auto r = static_cast<std::size_t>(row);
            const ControlRow *label = find(table, frame.labels[r]);
            QVERIFY2(label != nullptr && label->kind == ControlKind::Label, frame.labels[r]);
            QCOMPARE(toQString(label->parent), QString::fromLatin1(frame.name));
            QCOMPARE(toQString(label->text), toQString(kRankNames[r]));
            QCOMPARE(label->rect.left, 240);
            QCOMPARE(label->rect.top, frame.labelTops[r]);
            for (int box = 0; box < frame.boxesPerRow[r]; ++box) {
                const std::string name = frame.boxName(row, box);
                const ControlRow *control = find(table, name);
                QVERIFY2(control != nullptr, name.c_str());
                const bool offGrid = number == 6 && name == "sk10(2)";
                QCOMPARE(control->rect.left, offGrid ? 4320 : frame.columns[static_cast<std::size_t>(box % 4)]);
                QCOMPARE(control->rect.top, frame.labelTops[r] + 240 + 360 * (box / 4));
            }
        }
    }
}

QTEST_APPLESS_MAIN(SkillcostTablesTest)
#include "skillcost_tables_test.moc"
