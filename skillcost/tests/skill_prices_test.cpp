// Checks the price tables as the players know them: the boxes of every row, the cost of a whole
// sheet, and that a skill costs the same wherever it appears.
#include "common/qt_text.h"
#include "skillcost/skill_prices.h"

#include <QTest>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using namespace vantor;

// Holds the price tables against fixed figures: the row lengths and sums of the six classes, the
// captions and prices of single boxes, and the upgrade rows. The _data slots fill in expected rows
// that the slot of the same name fetches; registering std::vector<int> as a metatype lets one such
// row carry a count for each rank. The other slots walk kSkillClasses and kUpgradeSkills directly.
// No slot changes the tables or leaves state behind, so they can run in any order.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

}  // namespace

class SkillPricesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: the slot ending in _data runs first, then its partner once
    // for each row it added. Rename both together.
    void everyClassSheet_data();
    void everyClassSheet();
    void noCaptionTwiceOnASheet();
    void aSkillCostsTheSameOnEverySheet();
    void boxesPlayersLookUp_data();
    void boxesPlayersLookUp();
    void upgradeRows();
};

void SkillPricesTest::everyClassSheet_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::vector<int>>("boxesPerRow");
    QTest::addColumn<qint64>("everyBoxTicked");

    // The counts run from rank row 0 to row 9. Here 12+11+11+12+4+3+2+3+4+2 makes 64, the number
    // of skill boxes the sheet test expects for this class.
    QTest::newRow("워리어") << 1 << "워리어" << std::vector{12, 11, 11, 12, 4, 3, 2, 3, 4, 2} << qint64(54564870);
    QTest::newRow("블레이더") << 2 << "블레이더" << std::vector{12, 11, 11, 12, 4, 4, 2, 3, 3, 2} << qint64(51373170);
    QTest::newRow("위저드") << 3 << "위저드" << std::vector{12, 10, 11, 10, 5, 4, 2, 2, 2, 2} << qint64(41114170);
    QTest::newRow("포스 아처") << 4 << "포스 아처" << std::vector{10, 11, 11, 9, 5, 4, 2, 2, 2, 1} << qint64(35971630);
    QTest::newRow("포스 실더") << 5 << "포스 실더" << std::vector{12, 11, 11, 12, 5, 3, 2, 2, 2, 1} << qint64(40229670);
    // 32435920 for the priced boxes and 3714500 for each of the two field skills of 트랜센더.
    QTest::newRow("포스 블레이더") << 6 << "포스 블레이더" << std::vector{11, 11, 12, 14, 3, 2, 2, 2, 2, 3}
                                   << qint64(32435920 + 2 * 3714500);
}

void SkillPricesTest::everyClassSheet()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(std::vector<int>, boxesPerRow);
    QFETCH(qint64, everyBoxTicked);

    // The qualification is needed: the new variable already hides the function of the same name
    // inside its own initializer.
    const SkillClass &skillClass = vantor::skillClass(CharacterClass(number));
    QCOMPARE(int(skillClass.characterClass), number);
    QCOMPARE(toQString(skillClass.name), name);
    std::vector<int> counts;
    qint64 sum = 0;
    for (const auto &row : skillClass.rows) {
        counts.push_back(static_cast<int>(row.size()));
        for (const PricedSkill &skill : row) {
            // Checked for each skill because the sum alone would not say which one lacks a price.
            // The caption is copied into a string since a string_view need not end in a null
            // character.
            QVERIFY2(skill.price > 0, std::string(skill.caption).c_str());
            sum += skill.price;
        }
    }
    QCOMPARE(counts, boxesPerRow);
    QCOMPARE(sum, everyBoxTicked);
}

void SkillPricesTest::noCaptionTwiceOnASheet()
{
    for (const SkillClass &skillClass : kSkillClasses) {
        // Starts empty for each class, so classes may share a caption, but one repeated in two
        // ranks of the same class fails.
        std::set<std::string_view> seen;
        for (const auto &row : skillClass.rows) {
            for (const PricedSkill &skill : row)
                QVERIFY2(seen.insert(skill.caption).second, std::string(skill.caption).c_str());
        }
    }
}

void SkillPricesTest::aSkillCostsTheSameOnEverySheet()
{
    std::map<std::string_view, std::set<std::int32_t>> prices;
    std::map<std::string_view, int> sheets;
    for (const SkillClass &skillClass : kSkillClasses) {
        for (const auto &row : skillClass.rows) {
            for (const PricedSkill &skill : row) {
                prices[skill.caption].insert(skill.price);
                // Counts boxes, which equals the number of sheets only as long as no sheet repeats
                // a caption.
                ++sheets[skill.caption];
            }
        }
    }
    for (const auto &[caption, found] : prices)
        QVERIFY2(found.size() == 1, std::string(caption).c_str());
    // Skills every class learns, at one price.
    QCOMPARE(sheets["라운드 컷"], 6);
    // Reached only after the count matched 6, which proves the caption exists; for an unknown one
    // operator[] would add an empty set with no first element to read.
    QCOMPARE(*prices["라운드 컷"].begin(), 502900);
    QCOMPARE(sheets["리지스트 인텐션"], 6);
    QCOMPARE(*prices["리지스트 인텐션"].begin(), 1680000);
}

void SkillPricesTest::boxesPlayersLookUp_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("price");

    // Rows are counted from 0 for 초보자, boxes from 0 as on the sheet.
    QTest::newRow("블레이더 라이트닝 캐논") << 2 << 3 << 11 << "라이트닝 캐논" << 415200;
    QTest::newRow("포스 실더 라이트닝 캐논") << 5 << 3 << 11 << "라이트닝 캐논" << 415200;
    QTest::newRow("포스 실더 실드 하든") << 5 << 4 << 4 << "실드 하든" << 502900;
    QTest::newRow("위저드 프리즈, the last of its row") << 3 << 0 << 11 << "프리즈" << 800;
    QTest::newRow("위저드 리제네네이션 as the box spells it") << 3 << 0 << 4 << "리제네네이션" << 800;
    QTest::newRow("포스 아처 스톤캐논 without a blank") << 4 << 3 << 3 << "스톤캐논" << 378400;
    // This row and the next differ in one vowel of the caption. The price comparison by caption
    // sees two separate skills, so their common price is stated in both rows.
    QTest::newRow("워리어 오러 배리어") << 1 << 5 << 1 << "오러 배리어" << 1680000;
    QTest::newRow("블레이더 오러 베리어") << 2 << 5 << 2 << "오러 베리어" << 1680000;
    QTest::newRow("포스 블레이더 하드 럭") << 6 << 7 << 1 << "하드 럭" << 2323200;
    QTest::newRow("포스 블레이더 필드 오브 에너베이션") << 6 << 9 << 1 << "필드 오브 에너베이션" << 3714500;
    QTest::newRow("포스 블레이더 필드 오브 엑스크레이션") << 6 << 9 << 2 << "필드 오브 엑스크레이션" << 3714500;
    const char *firstGrandMasters[]
        = {"훨윈드", "블레이드 스커드", "익스트림 듀얼 캐논", "그라비티 디스토션", "실드 브레이크", "인페르날 임팩트"};
    for (int number = 1; number <= 6; ++number) {
        QTest::addRow("class %d, first 그랜드 마스터", number)
            << number << 7 << 0 << QString::fromUtf8(firstGrandMasters[number - 1]) << 3639700;
    }
}

void SkillPricesTest::boxesPlayersLookUp()
{
    QFETCH(int, number);
    QFETCH(int, row);
    QFETCH(int, box);
    QFETCH(QString, caption);
    QFETCH(int, price);

    // Neither index is range-checked, so a row added to the data must name a box that exists.
    const PricedSkill &skill
        = skillClass(CharacterClass(number)).rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(box)];
    QCOMPARE(toQString(skill.caption), caption);
    QCOMPARE(skill.price, price);
}

void SkillPricesTest::upgradeRows()
{
    std::vector<int> counts;
    qint64 everyBoxTicked = 0;
    for (int row = 0; row < kRankCount; ++row) {
        counts.push_back(upgradeBoxCount(row));
        // One price holds for all boxes of a rank row, so row 7 adds 12 × 3630700 = 43568400.
        everyBoxTicked += qint64(upgradeRowPrice(row)) * upgradeBoxCount(row);
    }
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(counts, (std::vector{2, 4, 7, 7, 7, 7, 7, 12, 12, 12}));
    QCOMPARE(everyBoxTicked, qint64(167476050));
    // A row's boxes are the first of the list: nothing offered earlier is missing from a later row.
    for (std::size_t box = 1; box < kUpgradeSkills.size(); ++box)
        QVERIFY(kUpgradeSkills[box - 1].firstRow <= kUpgradeSkills[box].firstRow);
    QCOMPARE(upgradeRowPrice(7), 3630700);
    // The layout code recognises this caption by its exact spelling to give it a taller, wrapping
    // box.
    QCOMPARE(toQString(kUpgradeSkills[9].caption), QStringLiteral("아이즈 오브 마인드"));
}

// No application object is created, which suffices because only plain tables are read.
QTEST_APPLESS_MAIN(SkillPricesTest)
#include "skill_prices_test.moc"
