// Checks a skill sheet's totals, its two upgrade presets and its clearing, on the ticks alone.
#include "common/qt_text.h"
#include "skillcost/skill_cost.h"

#include <QStringList>
#include <QTest>

using namespace vantor;

namespace {


// The box a name such as "sk1(3)" or "usk10(11)" stands for.
std::vector<bool>::reference box(SheetTicks &ticks, const QString &name)
{
    // Both prefixes contain "sk", so the longer one is tested for at the start of the name. For
    // "usk10(11)" the bracket is at 5: the three characters of the prefix are skipped, "10" gives
    // row 9, and the two characters between the brackets give index 11.
    const bool upgrade = name.startsWith(QLatin1String("usk"));
    const int open = name.indexOf(QLatin1Char('('));
    const int row = name.mid(upgrade ? 3 : 2, open - (upgrade ? 3 : 2)).toInt() - 1;
    const int index = name.mid(open + 1, name.size() - open - 2).toInt();
    auto &rows = upgrade ? ticks.upgrades : ticks.skills;
    // A rank that is not a number converts to 0 and so to row -1, which is refused here. qFatal
    // ends the program, so a mistyped name in a data row cannot pass for another box, and the
    // subscripts below stay in range.
    if (row < 0 || row >= kRankCount || index < 0 || index >= static_cast<int>(rows[static_cast<std::size_t>(row)].size()))
        qFatal("no box %s", qPrintable(name));
    // vector<bool> packs its bits, so this is a proxy for one bit and not a bool reference.
    // Assigning to it changes the caller's ticks, which must outlive it.
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)];
}

// "all" ticks every box of the sheet.
SheetTicks ticked(const SkillClass &skillClass, const QStringList &names)
{
    // The unticked sheet gives every row its length for this class; the names only set bits in it
    // and never add a box.
    SheetTicks ticks = SheetTicks::unticked(skillClass);
    for (const QString &name : names) {
        if (name == QLatin1String("all")) {
            // Each row is refilled at its present size, so the sheet keeps its shape and rows of
            // different lengths need no special case.
            for (auto *rows : {&ticks.skills, &ticks.upgrades}) {
                for (auto &row : *rows)
                    row.assign(row.size(), true);
            }
        } else {
            box(ticks, name) = true;
        }
    }
    return ticks;
}

// The names of the ticked boxes, "sk1(0)" before "usk1(0)", rows in order.
QStringList tickedNames(const SheetTicks &ticks)
{
    // The lists are compared in order, so this order is a contract with upgradeBoxes: sword and
    // magic skills first, then upgrade skills, each by rank and then by box.
    QStringList names;
    for (const auto &[prefix, rows] : {std::pair{"sk", &ticks.skills}, std::pair{"usk", &ticks.upgrades}}) {
        for (int row = 0; row < kRankCount; ++row) {
            const auto &boxes = (*rows)[static_cast<std::size_t>(row)];
            for (std::size_t index = 0; index < boxes.size(); ++index) {
                if (boxes[index])
                    names << QStringLiteral("%1%2(%3)").arg(QLatin1String(prefix)).arg(row + 1).arg(index);
            }
        }
    }
    return names;
}

// The upgrade boxes bearing these captions, in every row that has them from firstRank on.
QStringList upgradeBoxes(std::initializer_list<std::pair<const char *, int>> captionsFromRank)
{
    QStringList names;
    // Rank is the outer loop and box the next, so the names come out in the order of tickedNames
    // however the captions are listed. A caption wanted from rank 1 gives ten names, from rank 3
    // eight and from rank 8 three. The rank given must not be below the skill's first one, since
    // the row's box count is not consulted, and a caption that matches no skill adds nothing.
    for (int rank = 1; rank <= kRankCount; ++rank) {
        for (std::size_t index = 0; index < kUpgradeSkills.size(); ++index) {
            for (const auto &[caption, firstRank] : captionsFromRank) {
                if (rank >= firstRank && toQString(kUpgradeSkills[index].caption) == QString::fromUtf8(caption))
                    names << QStringLiteral("usk%1(%2)").arg(rank).arg(index);
            }
        }
    }
    return names;
}

// The presets share four captions. Only 오펜시브 센스 and 임펙트 컨트롤 here, against 포스 컨트롤 and 롤링 포스 below,
// tell them apart, and each pair starts at ranks 3 and 8.
const QStringList kSwordPresetBoxes = upgradeBoxes({{"체력 마스터리", 1},
                                                    {"오펜시브 센스", 3},
                                                    {"디펜시브 센스", 3},
                                                    {"임펙트 컨트롤", 8},
                                                    {"데미지 업소브", 8},
                                                    {"식스 센스", 8}});
const QStringList kMagicPresetBoxes = upgradeBoxes({{"체력 마스터리", 1},
                                                    {"디펜시브 센스", 3},
                                                    {"포스 컨트롤", 3},
                                                    {"데미지 업소브", 8},
                                                    {"식스 센스", 8},
                                                    {"롤링 포스", 8}});

}  // namespace

class SkillCostTest : public QObject {
    Q_OBJECT

private slots:
    void totals_data();
    void totals();
    void presetsReplaceTheUpgradeSkillsOnly_data();
    void presetsReplaceTheUpgradeSkillsOnly();
    void aPresetAloneCostsItsUpgradeSkills();
    void clearSheetUnticksEveryBox_data();
    void clearSheetUnticksEveryBox();
};

void SkillCostTest::totals_data()
{
    // The class number, 1 to 6, which totals() casts to CharacterClass.
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<qint64>("skills");
    QTest::addColumn<qint64>("upgrades");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing ticked: each line ends after its colon")
        << 1 << QStringList{} << qint64(0) << qint64(0)
        << "소드, 매직스킬 비용 : \r\n업그레이드 스킬 총 비용 : \r\n총합 : ";
    QTest::newRow("워리어 플래시 드로우, 파워 스텝 and 리플렉스")
        << 1 << QStringList{"sk1(0)", "sk1(3)", "usk2(2)"} << qint64(9560) << qint64(7800)
        << "소드, 매직스킬 비용 : 9,560\r\n업그레이드 스킬 총 비용 : 7,800\r\n총합 : 17,360";
    // Four boxes at the 7,800 of the row above: 4 × 7,800 = 31,200. The sum for the other skills
    // is zero and prints as a blank, not as 0.
    QTest::newRow("every 견습 upgrade box counts alike")
        << 2 << QStringList{"usk2(0)", "usk2(1)", "usk2(2)", "usk2(3)"} << qint64(0) << qint64(31200)
        << "소드, 매직스킬 비용 : \r\n업그레이드 스킬 총 비용 : 31,200\r\n총합 : 31,200";
    // The boxes have different indexes because only the rank may set the price. The last row of
    // this table puts usk10 at 3,714,500, which leaves 7,345,200 for the other two.
    QTest::newRow("one box of each of the three highest upgrade rows")
        << 3 << QStringList{"usk8(0)", "usk9(11)", "usk10(5)"} << qint64(0) << qint64(11059700)
        << "소드, 매직스킬 비용 : \r\n업그레이드 스킬 총 비용 : 11,059,700\r\n총합 : 11,059,700";
    QTest::newRow("every box of the 워리어 sheet")
        << 1 << QStringList{"all"} << qint64(54564870) << qint64(167476050)
        << "소드, 매직스킬 비용 : 54,564,870\r\n업그레이드 스킬 총 비용 : 167,476,050\r\n총합 : 222,040,920";
    // The upgrade total equals that of the 워리어 sheet because all classes share those skills; only
    // the first sum depends on the class.
    QTest::newRow("every box of the 포스 블레이더 sheet")
        << 6 << QStringList{"all"} << qint64(39864920) << qint64(167476050)
        << "소드, 매직스킬 비용 : 39,864,920\r\n업그레이드 스킬 총 비용 : 167,476,050\r\n총합 : 207,340,970";
    QTest::newRow("a 그랜드 마스터 skill adds its own price")
        << 1 << QStringList{"sk8(0)"} << qint64(3639700) << qint64(0)
        << "소드, 매직스킬 비용 : 3,639,700\r\n업그레이드 스킬 총 비용 : \r\n총합 : 3,639,700";
    QTest::newRow("a 초보자 skill adds only its 초보자 price")
        << 4 << QStringList{"sk1(9)"} << qint64(9750) << qint64(0)
        << "소드, 매직스킬 비용 : 9,750\r\n업그레이드 스킬 총 비용 : \r\n총합 : 9,750";
    // sk4(13) costs 415,200 and sk10(2) costs 3,714,500, together 4,129,700. The upgrade box at
    // the same rank adds another 3,714,500, giving 7,844,200.
    QTest::newRow("the last box of a row and the last row")
        << 6 << QStringList{"sk4(13)", "sk10(2)", "usk10(11)"} << qint64(415200 + 3714500) << qint64(3714500)
        << "소드, 매직스킬 비용 : 4,129,700\r\n업그레이드 스킬 총 비용 : 3,714,500\r\n총합 : 7,844,200";
}

void SkillCostTest::totals()
{
    QFETCH(int, number);
    QFETCH(QStringList, ticks);
    QFETCH(qint64, skills);
    QFETCH(qint64, upgrades);
    QFETCH(QString, text);

    // The qualifier is needed: the variable being declared already hides the function of the same
    // name.
    const SkillClass &skillClass = vantor::skillClass(CharacterClass(number));
    const SheetTicks sheet = ticked(skillClass, ticks);
    const SkillCostResult cost = computeSkillCost(skillClass, sheet);

    // The total is worked out from the row's two sums, while the expected text spells it out
    // separately, so a slip in either shows.
    QCOMPARE(cost, (SkillCostResult{skills, upgrades, skills + upgrades}));
    const Outcome outcome = skillCostText(cost);
    QVERIFY(outcome.hasResult());
    QCOMPARE(toQString(outcome.resultText()), text);
}

void SkillCostTest::presetsReplaceTheUpgradeSkillsOnly_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<int>>("presets");  // applied in turn: 0 sword, 1 magic
    QTest::addColumn<QStringList>("after");

    const QList<int> sword{0};
    const QList<int> magic{1};
    QTest::newRow("sword on an empty sheet") << QStringList{} << sword << kSwordPresetBoxes;
    QTest::newRow("magic on an empty sheet") << QStringList{} << magic << kMagicPresetBoxes;
    // Every upgrade box ticked first: 마력 마스터리, 리플렉스 and 샤프 아이즈 of 견습 end unticked too.
    QStringList everyUpgrade;
    // Box names count ranks from 1 but upgradeBoxCount takes a row from 0, hence rank - 1.
    for (int rank = 1; rank <= kRankCount; ++rank) {
        for (int index = 0; index < upgradeBoxCount(rank - 1); ++index)
            everyUpgrade << QStringLiteral("usk%1(%2)").arg(rank).arg(index);
    }
    QTest::newRow("sword over every upgrade box") << everyUpgrade << sword << kSwordPresetBoxes;
    QTest::newRow("sword, then magic: 오펜시브 센스 goes")
        << QStringList{} << QList<int>{0, 1} << kMagicPresetBoxes;
    QTest::newRow("magic, then sword") << QStringList{} << QList<int>{1, 0} << kSwordPresetBoxes;
    // The expected skills stand in sheet order, sk4 before sk10, although they are ticked the
    // other way round, because tickedNames walks the rows. The upgrade tick set beforehand does
    // not count as a survivor: only the preset's own boxes may remain.
    QTest::newRow("sword and magic skills survive")
        << QStringList{"sk1(0)", "sk10(1)", "sk4(11)", "usk10(9)"} << QList<int>{1, 0}
        << QStringList{"sk1(0)", "sk4(11)", "sk10(1)"} + kSwordPresetBoxes;
}

void SkillCostTest::presetsReplaceTheUpgradeSkillsOnly()
{
    QFETCH(QStringList, before);
    QFETCH(QList<int>, presets);
    QFETCH(QStringList, after);

    const SkillClass &skillClass = vantor::skillClass(CharacterClass::Warrior);
    SheetTicks ticks = ticked(skillClass, before);
    // The presets run one after another on the same ticks, so a box left over from the first would
    // show up in the final comparison.
    for (int preset : presets)
        applyUpgradePreset(ticks, preset == 0 ? UpgradePreset::Sword : UpgradePreset::Magic);

    // Comparing names rather than bits makes a failure point to the box concerned.
    QCOMPARE(tickedNames(ticks), after);
}

void SkillCostTest::aPresetAloneCostsItsUpgradeSkills()
{
    for (UpgradePreset preset : {UpgradePreset::Sword, UpgradePreset::Magic}) {
        const SkillClass &skillClass = vantor::skillClass(CharacterClass::ForceShielder);
        SheetTicks ticks = SheetTicks::unticked(skillClass);
        applyUpgradePreset(ticks, preset);
        const SkillCostResult cost = computeSkillCost(skillClass, ticks);
        // One figure serves both presets: each ticks one skill from rank 1, two more from rank 3
        // and three more from rank 8, and the price depends on the rank alone. With no sword or
        // magic skill ticked, the total equals the upgrade sum.
        QCOMPARE(cost, (SkillCostResult{0, 81250050, 81250050}));
        QCOMPARE(toQString(skillCostText(cost).resultText()),
                 QStringLiteral("소드, 매직스킬 비용 : \r\n업그레이드 스킬 총 비용 : 81,250,050\r\n총합 : 81,250,050"));
    }
}

void SkillCostTest::clearSheetUnticksEveryBox_data()
{
    QTest::addColumn<int>("number");
    // The name is copied into a string because newRow expects a null-terminated text, which a
    // string_view does not promise.
    for (const SkillClass &skillClass : kSkillClasses)
        QTest::newRow(std::string(skillClass.name).c_str()) << int(skillClass.characterClass);
}

void SkillCostTest::clearSheetUnticksEveryBox()
{
    QFETCH(int, number);

    const SkillClass &skillClass = vantor::skillClass(CharacterClass(number));
    // Starting from a full sheet means that a box clearSheet missed would still be ticked.
    SheetTicks ticks = ticked(skillClass, {"all"});
    clearSheet(ticks);

    // Every box is still there, the last of each row included, and none is ticked.
    QCOMPARE(ticks, SheetTicks::unticked(skillClass));
    QCOMPARE(computeSkillCost(skillClass, ticks), SkillCostResult{});
}

// No application object is created, as these tests work on ticks and text and open no window.
QTEST_APPLESS_MAIN(SkillCostTest)
#include "skill_cost_test.moc"
