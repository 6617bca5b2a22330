// Plays stat sheets as a player does, typing and pressing, and checks the eleven texts, the
// messages and the values the sheet keeps behind its boxes.
#include "stats/class_growth.h"
#include "stats/stat_sheet.h"
#include "stats/tests/sheet_play.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace vantor;
using namespace vantor::testing;

namespace {

// A sheet with what it reported: its messages and how many times a box's text changed.
struct Played {
    explicit Played(CharacterClass c)
        : sheet(
            c, [this](std::string_view text) { messages << toQString(text); },
            [this](SheetBox, const std::string &) { ++changes; })
    {
    }
    QStringList messages;
    int changes = 0;
    StatSheet sheet;
};

// What stands behind a box: the recorded level or attribute, or the stat's accumulator.
double valueBehind(const StatSheet &sheet, SheetBox box)
{
    if (box == SheetBox::Level)
        return sheet.recordedLevel();
    if (isAttributeBox(box))
        return sheet.recordedValue(attributeOf(box));
    return sheet.accumulator(derivedStatOf(box));
}

// The shortest decimal that reads back as the same double: QCOMPARE on doubles is fuzzy, and
// the rounding that a run of steps gathers is exactly what these tests are about.
QString exactly(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

CharacterClass classNumber(int number)
{
    return static_cast<CharacterClass>(number);
}

}  // namespace

class StatSheetTest : public QObject {
    Q_OBJECT

private slots:
    void attributesActOnTheirPresentPairsOnly_data();
    void attributesActOnTheirPresentPairsOnly();
    void coefficientsAreTheDoublesOfTheirFractions();
    void messages();
    void stepButtonsCoverEveryBoxBothWays();
    void sequences_data();
    void sequences();
    void valuesBehindTheBoxes_data();
    void valuesBehindTheBoxes();
    void messageShownWhereTheRuleStands();
    void noRuleRecursesWithoutEnd_data();
    void noRuleRecursesWithoutEnd();
};

void StatSheetTest::attributesActOnTheirPresentPairsOnly_data()
{
    QTest::addColumn<int>("characterClass");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("stats");  // the combat stats with a present pair, in rewrite order

    const QString all = QStringLiteral("attack magicAttack defence attackRate defenceRate");
    const QString noMagic = QStringLiteral("attack defence attackRate defenceRate");
    const QString noBody = QStringLiteral("magicAttack attackRate defenceRate");
    const char *classes[] = {"워리어", "블레이더", "위저드", "포스 아처", "포스 실더", "포스 블레이더"};
    // clang-format off
    const QString expected[6][3] = {
        {all, noBody, all},    {all, noBody, all}, {noMagic, all, all},
        {noMagic, all, all},   {all, all, all},    {all, all, all},
    };
    // clang-format on
    const char *attributes[] = {"힘", "지능", "민첩"};
    for (int c = 0; c < 6; ++c) {
        for (int a = 0; a < 3; ++a)
            QTest::addRow("%s %s", classes[c], attributes[a]) << c + 1 << a << expected[c][a];
    }
}

void StatSheetTest::attributesActOnTheirPresentPairsOnly()
{
    QFETCH(int, characterClass);
    QFETCH(int, attribute);
    QFETCH(QString, stats);

    const char *names[] = {"attack", "magicAttack", "defence", "attackRate", "defenceRate"};
    const ClassGrowth &growth = growthFor(classNumber(characterClass));
    QStringList present;
    for (DerivedStat s : kCombatStats) {
        if (const auto c = growth.coefficientOf(static_cast<Attribute>(attribute), s)) {
            QVERIFY(*c > 0);
            present << QString::fromLatin1(names[indexOf(s)]);
        }
    }
    QCOMPARE(present.join(QLatin1Char(' ')), stats);
    // No attribute acts on HP or MP.
    QVERIFY(!growth.coefficientOf(static_cast<Attribute>(attribute), DerivedStat::Hp));
    QVERIFY(!growth.coefficientOf(static_cast<Attribute>(attribute), DerivedStat::Mp));
}

void StatSheetTest::coefficientsAreTheDoublesOfTheirFractions()
{
    auto coefficient
        = [](CharacterClass c, Attribute a, DerivedStat s) { return exactly(*growthFor(c).coefficientOf(a, s)); };
    using C = CharacterClass;
    using A = Attribute;
    using S = DerivedStat;
    // The inexact fractions, written as the decimals of their nearest doubles.
    QCOMPARE(coefficient(C::Blader, A::Intelligence, S::MagicAttack), exactly(0.3333333333333333));
    QCOMPARE(coefficient(C::Blader, A::Strength, S::Defence), exactly(0.16666666666666666));
    QCOMPARE(coefficient(C::Warrior, A::Dexterity, S::Defence), exactly(0.14285714285714285));
    QCOMPARE(coefficient(C::ForceShielder, A::Intelligence, S::Defence), exactly(0.1111111111111111));
    QCOMPARE(coefficient(C::Wizard, A::Intelligence, S::Defence), exactly(0.07142857142857142));
    QCOMPARE(coefficient(C::ForceShielder, A::Intelligence, S::MagicAttack), exactly(0.2857142857142857));
    QCOMPARE(coefficient(C::ForceShielder, A::Dexterity, S::Defence), exactly(0.18181818181818182));
    QCOMPARE(coefficient(C::ForceArcher, A::Intelligence, S::DefenceRate), exactly(0.15384615384615385));
    QCOMPARE(coefficient(C::ForceBlader, A::Strength, S::Attack), exactly(0.23076923076923078));
    QCOMPARE(coefficient(C::ForceShielder, A::Dexterity, S::AttackRate), exactly(0.5714285714285714));
    // The 위저드's strength adds whole points of attack rate; the 블레이더's strength and
    // dexterity are one and the same row.
    QCOMPARE(coefficient(C::Wizard, A::Strength, S::AttackRate), exactly(4.0));
    const ClassGrowth &blader = growthFor(C::Blader);
    for (DerivedStat s : kCombatStats)
        QCOMPARE(blader.coefficientOf(A::Strength, s), blader.coefficientOf(A::Dexterity, s));
    QCOMPARE(coefficient(C::Blader, A::Strength, S::DefenceRate), exactly(1.2));
}

void StatSheetTest::messages()
{
    // clang-format off
    const char *expected[] = {
        "레벨이 음수로 설정될수 없습니다.",  "힘은 음수로 설정될수 없습니다.",       "지능은 음수로 설정될수 없습니다.",
        "민첩은 음수로 설정될수 없습니다.",  "공격력이 음수로 설정될수 없습니다.",   "마법공격력이 음수로 설정될수 없습니다.",
        "방어력이 음수로 설정될수 없습니다.", "공격률이 음수로 설정될수 없습니다.",  "방어율이 음수로 설정될수 없습니다.",
        "HP가 음수로 설정될수 없습니다.",     "MP가 음수로 설정될수 없습니다.",
    };
    // clang-format on
    for (std::size_t i = 0; i < kSheetBoxCount; ++i)
        QCOMPARE(toQString(belowZeroMessage(static_cast<SheetBox>(i))), QString::fromUtf8(expected[i]));
}

void StatSheetTest::stepButtonsCoverEveryBoxBothWays()
{
    for (std::size_t i = 0; i < kSheetBoxCount; ++i) {
        const auto box = static_cast<SheetBox>(i);
        for (int direction : {+1, -1}) {
            const auto found = std::ranges::count_if(
                kStepButtons, [&](const StepButton &b) { return b.box == box && b.direction == direction; });
            QVERIFY2(found == 1, boxName(box).data());
        }
    }
}

void StatSheetTest::sequences_data()
{
    QTest::addColumn<int>("characterClass");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("texts");             // lvl Text1 … Text10 after the actions
    QTest::addColumn<QStringList>("messageBoxes");  // whose message was shown, in order

    using L = QStringList;
    const L none;

    // Every class: its level-1 sheet, a level typed, ten points typed into each attribute, and
    // presses of every kind of button.
    const char *classes[] = {"워리어", "블레이더", "위저드", "포스 아처", "포스 실더", "포스 블레이더"};
    // clang-format off
    const char *loaded[] = {"1 24 3 8 11 5 4 24 13 50 20", "1 16 3 16 11 5 4 65 38 50 20", "1 3 26 6 4 10 4 22 16 40 30",
                            "1 6 17 12 4 8 3 32 15 40 30", "1 15 11 9 10 7 8 27 14 45 25", "1 12 12 11 9 7 5 28 14 45 25"};
    // clang-format on
    // clang-format off
    const char *atLevel10[] = {"10 24 3 8 11 5 4 24 13 77 29", "10 16 3 16 11 5 4 65 38 77 29",
                               "10 3 26 6 4 10 4 22 16 58 48", "10 6 17 12 4 8 3 32 15 58 48",
                               "10 15 11 9 10 7 8 27 14 67 38", "10 12 12 11 9 7 5 28 14 67 38"};
    // clang-format on
    const L tenPointsTyped[] = {{"Text1=34", "Text2=13", "Text3=18"}, {"Text1=26", "Text2=13", "Text3=26"},
                                {"Text1=13", "Text2=36", "Text3=16"}, {"Text1=16", "Text2=27", "Text3=22"},
                                {"Text1=25", "Text2=21", "Text3=19"}, {"Text1=22", "Text2=22", "Text3=21"}};
    // clang-format off
    const char *tenPointsUp[] = {"1 34 13 18 16 10 6 49 26 50 20", "1 26 13 26 16 10 7 109 63 50 20",
                                 "1 13 36 16 8 14 7 83 31 40 30",  "1 16 27 22 8 12 6 57 27 40 30",
                                 "1 25 21 19 15 12 13 40 27 45 25", "1 22 22 21 14 13 8 53 26 45 25"};
    // clang-format on
    // clang-format off
    const L presses = {"Command1*3", "Command17*4", "Command19*2", "Command21*3",
                       "Command22",  "Command2",    "Command3",    "Command16"};
    // clang-format on
    // Defence rate of the 포스 실더 shows 16, not 17: its accumulator has gathered 16.999999999999996.
    // clang-format off
    const char *afterPresses[] = {"3 28 5 10 13 6 4 29 15 56 21", "3 20 5 18 13 6 5 77 45 56 21",
                                  "3 7 28 8 6 10 4 42 19 44 33",  "3 10 19 14 6 9 3 37 17 44 33",
                                  "3 19 13 11 12 8 9 30 16 50 27", "3 16 14 13 11 8 5 33 16 50 27"};
    // clang-format on
    for (int c = 0; c < 6; ++c) {
        QTest::addRow("%s as loaded", classes[c]) << c + 1 << none << loaded[c] << none;
        QTest::addRow("%s level 1 to 10", classes[c]) << c + 1 << L{"lvl=10"} << atLevel10[c] << none;
        QTest::addRow("%s ten points typed into each attribute", classes[c])
            << c + 1 << tenPointsTyped[c] << tenPointsUp[c] << none;
        QTest::addRow("%s presses of every kind", classes[c]) << c + 1 << presses << afterPresses[c] << none;
    }

    // 워리어: one change against the same change typed key by key, and against ten presses.
    // clang-format off
    QTest::newRow("strength 24 to 34 in one change") << 1 << L{"Text1=34"} << "1 34 3 8 14 6 5 28 15 50 20" << none;
    QTest::newRow("strength passing through 3") << 1 << L{"Text1=3"} << "1 3 3 8 4 2 1 15 8 50 20" << none;
    QTest::newRow("strength typed 3, 34") << 1 << L{"Text1:34"} << "1 34 3 8 14 6 5 28 15 50 20" << none;
    // Ten additions of 1/10, 2/5 and 1/5 stay just below 6, 28 and 15.
    QTest::newRow("strength + ten times") << 1 << L{"Command17*10"} << "1 34 3 8 14 5 5 27 14 50 20" << none;
    QTest::newRow("strength + ten times, - ten times")
        << 1 << L{"Command17*10", "Command18*10"} << "1 24 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("strength + once, then typed 30")
        << 1 << L{"Command17", "Text1=30"} << "1 30 3 8 12 5 4 26 14 50 20" << none;
    QTest::newRow("strength typed 30") << 1 << L{"Text1=30"} << "1 30 3 8 12 5 4 26 14 50 20" << none;
    // The empty box changes nothing; 3 and 30 are then measured from the recorded 24.
    QTest::newRow("strength emptied") << 1 << L{"Text1="} << "1  3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("strength emptied, then typed 3, 30")
        << 1 << L{"Text1=", "Text1:30"} << "1 30 3 8 12 5 4 26 14 50 20" << none;
    QTest::newRow("strength fraction rewritten") << 1 << L{"Text1=24.5"} << "1 24 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("level fraction rewritten") << 1 << L{"lvl=7.9"} << "7 24 3 8 11 5 4 24 13 68 26" << none;
    // Typed key by key, "7." is rewritten to 7 at once, and the 9 then makes 79.
    QTest::newRow("level typed 7.9, key by key") << 1 << L{"lvl:7.9"} << "79 24 3 8 11 5 4 24 13 284 98" << none;
    QTest::newRow("level negative") << 1 << L{"lvl=-3"} << "-3 24 3 8 11 5 4 24 13 38 16" << none;
    QTest::newRow("level typed with group separators") << 1 << L{"lvl=1,0"} << "10 24 3 8 11 5 4 24 13 77 29" << none;
    QTest::newRow("strength negative refused") << 1 << L{"Text1=-1"} << "1 -1 3 8 11 5 4 24 13 50 20" << L{"Text1"};
    // One point up from the recorded 24: attack rate 24.4 still shows 24; five points show.
    QTest::newRow("strength negative, then corrected")
        << 1 << L{"Text1=-1", "Text1=29"} << "1 29 3 8 12 5 4 26 14 50 20" << L{"Text1"};
    QTest::newRow("strength typed -5, key by key")
        << 1 << L{"Text1:-5"} << "1 -5 3 8 11 5 4 24 13 50 20" << L{"Text1"};
    QTest::newRow("strength -5, then +") << 1 << L{"Text1=-5", "Command17"} << "1 -4 3 8 11 5 4 24 13 50 20"
                                         << L{"Text1", "Text1"};
    QTest::newRow("strength -5, then -") << 1 << L{"Text1=-5", "Command18"} << "1 -5 3 8 11 5 4 24 13 50 20"
                                         << L{"Text1", "Text1"};
    // A suppressed write that left attack showing 11 does not swallow the next typing there.
    QTest::newRow("attack typed after a strength change")
        << 1 << L{"Text1=25", "Text4=20", "Text1=26"} << "1 26 3 8 20 5 4 24 13 50 20" << none;
    QTest::newRow("attack typed as a fraction") << 1 << L{"Text4=11.5"} << "1 24 3 8 11.5 5 4 24 13 50 20" << none;
    QTest::newRow("attack fraction, then strength 25")
        << 1 << L{"Text4=11.5", "Text1=25"} << "1 25 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("attack fraction, then strength 25, 26")
        << 1 << L{"Text4=11.5", "Text1=25", "Text1=26"} << "1 26 3 8 12 5 4 24 13 50 20" << none;
    QTest::newRow("attack + works from the text") << 1 << L{"Text4=11.8", "Command3"} << "1 24 3 8 12 5 4 24 13 50 20" << none;
    QTest::newRow("attack - on a typed 1.5") << 1 << L{"Text4=1.5", "Command4"} << "1 24 3 8 0 5 4 24 13 50 20" << none;
    QTest::newRow("attack - on a typed 0.5") << 1 << L{"Text4=0.5", "Command4"} << "1 24 3 8 0.5 5 4 24 13 50 20"
                                             << L{"Text4"};
    QTest::newRow("attack - on an empty box") << 1 << L{"Text4=", "Command4"} << "1 24 3 8 0 5 4 24 13 50 20"
                                              << L{"Text4"};
    QTest::newRow("attack typed negative, accepted") << 1 << L{"Text4=-7"} << "1 24 3 8 -7 5 4 24 13 50 20" << none;
    QTest::newRow("attack - at 1 reaches 0") << 1 << L{"Text4=1", "Command4"} << "1 24 3 8 0 5 4 24 13 50 20" << none;

    // Level "-" and its three guards.
    QTest::newRow("level - at level 1") << 1 << L{"Command2"} << "0 24 3 8 11 5 4 24 13 47 19" << none;
    QTest::newRow("level - twice at level 1") << 1 << L{"Command2*2"} << "0 24 3 8 11 5 4 24 13 47 19" << L{"lvl"};
    QTest::newRow("level emptied, then -") << 1 << L{"lvl=", "Command2"} << "0 24 3 8 11 5 4 24 13 47 19" << L{"lvl"};
    QTest::newRow("level - with MP below one level's worth")
        << 3 << L{"lvl=5", "Text10=1", "Command2"} << "5 3 26 6 4 10 4 22 16 48 1" << L{"Text10"};
    QTest::newRow("level - with HP below one level's worth")
        << 5 << L{"Text9=2.9", "Command2"} << "1 15 11 9 10 7 8 27 14 2.9 25" << L{"Text9"};
    QTest::newRow("level - with HP just enough") << 5 << L{"Text9=3", "Command2"} << "0 15 11 9 10 7 8 27 14 0 23" << none;
    QTest::newRow("level - with HP empty") << 1 << L{"Text9=", "Command2"} << "1 24 3 8 11 5 4 24 13  20" << L{"Text9"};
    QTest::newRow("level - with MP not a number") << 1 << L{"Text10=abc", "Command2"} << "1 24 3 8 11 5 4 24 13 50 abc"
                                                  << L{"Text10"};
    QTest::newRow("level - with HP beyond double range")
        << 1 << L{"Text9=1e400", "Command2"} << "1 24 3 8 11 5 4 24 13 1e400 20" << L{"Text9"};
    // Level "+" goes on from the recorded level, whatever the box shows.
    QTest::newRow("level + on an unfinished text") << 1 << L{"lvl=-", "Command1"} << "2 24 3 8 11 5 4 24 13 53 21" << none;
    QTest::newRow("level + on an empty box") << 1 << L{"lvl=", "Command1"} << "2 24 3 8 11 5 4 24 13 53 21" << none;

    // 위저드: strength adds four points of attack rate and leaves magic attack alone, while a
    // present pair's box is rewritten even when nothing moves it.
    QTest::newRow("wizard strength 3 to 13") << 3 << L{"Text1=13"} << "1 13 26 6 6 10 5 62 17 40 30" << none;
    QTest::newRow("wizard strength leaves magic attack unwritten")
        << 3 << L{"Text5=10.7", "Text4=4.5", "Text1=3.5"} << "1 3 26 6 4 10.7 4 22 16 40 30" << none;

    // 포스 실더: half steps of HP and MP per level.
    QTest::newRow("force shielder level 1 to 10") << 5 << L{"lvl=10"} << "10 15 11 9 10 7 8 27 14 67 38" << none;
    QTest::newRow("force shielder level 1 to 10 to 11")
        << 5 << L{"lvl=10", "lvl=11"} << "11 15 11 9 10 7 8 27 14 70 40" << none;
    QTest::newRow("force shielder level typed 11, key by key")
        << 5 << L{"lvl:11"} << "11 15 11 9 10 7 8 27 14 70 40" << none;
    QTest::newRow("force shielder level + once") << 5 << L{"Command1"} << "2 15 11 9 10 7 8 27 14 47 26" << none;
    QTest::newRow("force shielder level + twice") << 5 << L{"Command1*2"} << "3 15 11 9 10 7 8 27 14 50 28" << none;
    QTest::newRow("force shielder level + three times") << 5 << L{"Command1*3"} << "4 15 11 9 10 7 8 27 14 52 29" << none;
    QTest::newRow("force blader level - keeps the halves")
        << 6 << L{"Command1", "Command2", "Command2"} << "0 12 12 11 9 7 5 28 14 42 23" << none;

    // Text that is no number, or a number beyond the range of a double, is ignored as the
    // empty text is: nothing else changes and no message is shown.
    QTest::newRow("strength lone minus sign") << 1 << L{"Text1=-"} << "1 - 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("strength half-typed exponent") << 1 << L{"Text1=1e"} << "1 1e 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("strength letters, then 30")
        << 1 << L{"Text1=abc", "Text1=30"} << "1 30 3 8 12 5 4 26 14 50 20" << none;
    QTest::newRow("strength beyond double range") << 1 << L{"Text1=1e400"} << "1 1e400 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("strength negative beyond double range")
        << 1 << L{"Text1=-1e400"} << "1 -1e400 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("level letters") << 1 << L{"lvl=abc"} << "abc 24 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("level beyond double range") << 1 << L{"lvl=1e400"} << "1e400 24 3 8 11 5 4 24 13 50 20" << none;
    // Within range, but its HP would not be.
    QTest::newRow("level HP beyond double range") << 1 << L{"lvl=1e308"} << "1e308 24 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("attack letters, then +") << 1 << L{"Text4=abc", "Command3"} << "1 24 3 8 abc 5 4 24 13 50 20" << none;
    QTest::newRow("attack letters, then -") << 1 << L{"Text4=abc", "Command4"} << "1 24 3 8 abc 5 4 24 13 50 20" << none;
    QTest::newRow("attack letters, then strength 34")
        << 1 << L{"Text4=abc", "Text1=34"} << "1 34 3 8 14 6 5 28 15 50 20" << none;
    QTest::newRow("strength lone minus sign, then +") << 1 << L{"Text1=-", "Command17"} << "1 - 3 8 11 5 4 24 13 50 20"
                                                      << none;
    QTest::newRow("level letters, then -") << 1 << L{"lvl=abc", "Command2"} << "abc 24 3 8 11 5 4 24 13 50 20" << none;

    // Absurd texts pasted in one change: no "-" may step a value below zero because of them.
    // A level the rule ignored stays in its box; "-" then does nothing (it used to take the
    // recorded level from 0 to -1, HP to 44 and MP to 18).
    QTest::newRow("level 0, HP beyond double range pasted, then -")
        << 1 << L{"lvl=0", "lvl=1e308", "Command2"} << "1e308 24 3 8 11 5 4 24 13 47 19" << none;
    // From 10^15 on, the 15 digits of the level box no longer tell the level: "+" stops there,
    // and each "-" takes exactly one level (HP ended at -2 once).
    QTest::newRow("level 10^15, six +, HP 28, five -")
        << 1 << L{"lvl=1e15", "Command1*6", "Text9=28", "Command2*5"}
        << "999999999999995 24 3 8 11 5 4 24 13 13 1.00000000000001E+15" << none;
    QTest::newRow("level its box cannot show") << 1 << L{"lvl=1000000000000006"}
                                               << "1000000000000006 24 3 8 11 5 4 24 13 50 20" << none;
    QTest::newRow("wizard strength 0, attack rate beyond double range pasted, then -")
        << 3 << L{"Text1=0", "Text1=1e308", "Command18"} << "1 1e308 26 6 3 10 3 10 15 40 30" << none;
    // clang-format on
}

void StatSheetTest::sequences()
{
    QFETCH(int, characterClass);
    QFETCH(QStringList, actions);
    QFETCH(QString, texts);
    QFETCH(QStringList, messageBoxes);

    Played played(classNumber(characterClass));
    for (const QString &action : actions)
        perform(played.sheet, action);

    QCOMPARE(shown(played.sheet), texts);
    QStringList expectedMessages;
    for (const QString &box : messageBoxes)
        expectedMessages << toQString(belowZeroMessage(boxNamed(box)));
    QCOMPARE(played.messages, expectedMessages);
    QVERIFY(!played.sheet.anySuppressionRaised());
}

void StatSheetTest::valuesBehindTheBoxes_data()
{
    QTest::addColumn<int>("characterClass");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("values");  // "Text4=11.8": the accumulator, recorded level or attribute

    using L = QStringList;
    // clang-format off
    QTest::newRow("loaded") << 1 << L{} << L{"lvl=1", "Text1=24", "Text4=11", "Text9=50"};
    QTest::newRow("strength + ten times")
        << 1 << L{"Command17*10"}
        << L{"Text1=34", "Text5=5.9999999999999964", "Text7=27.999999999999986", "Text8=14.999999999999993"};
    // Ten presses back undo the rounding exactly.
    QTest::newRow("strength + ten times, - ten times")
        << 1 << L{"Command17*10", "Command18*10"}
        << L{"Text1=24", "Text4=11", "Text5=5", "Text6=4", "Text7=24", "Text8=13"};
    QTest::newRow("strength 24 to 34 in one change") << 1 << L{"Text1=34"} << L{"Text1=34", "Text5=6", "Text7=28"};
    QTest::newRow("attack 11.5, then strength 25") << 1 << L{"Text4=11.5", "Text1=25"} << L{"Text4=11.8"};
    // 11.8 + 0.3 lands just above the double nearest to 12.1.
    QTest::newRow("attack 11.5, then strength 25, 26")
        << 1 << L{"Text4=11.5", "Text1=25", "Text1=26"} << L{"Text4=12.100000000000001"};
    QTest::newRow("attack typed after a strength change")
        << 1 << L{"Text1=25", "Text4=20"} << L{"Text1=25", "Text4=20"};
    QTest::newRow("strength -5, then +") << 1 << L{"Text1=-5", "Command17"} << L{"Text1=25", "Text4=11.3"};
    QTest::newRow("strength refused") << 1 << L{"Text1=-1"} << L{"Text1=24", "Text4=11"};
    QTest::newRow("strength ignored") << 1 << L{"Text1=abc"} << L{"Text1=24", "Text4=11"};
    QTest::newRow("strength emptied, then 0 by -") << 1 << L{"Text1=", "Command18"}
                                                   << L{"Text1=0", "Text4=3.8000000000000007"};
    QTest::newRow("level 7.9") << 1 << L{"lvl=7.9"} << L{"lvl=7", "Text9=68", "Text10=26"};
    QTest::newRow("level ignored beyond HP's range") << 1 << L{"lvl=1e308"} << L{"lvl=1", "Text9=50", "Text10=20"};
    QTest::newRow("level 0, ignored level pasted, then -")
        << 1 << L{"lvl=0", "lvl=1e308", "Command2"} << L{"lvl=0", "Text9=47", "Text10=19"};
    QTest::newRow("wizard strength 0, ignored strength pasted, then -")
        << 3 << L{"Text1=0", "Text1=1e308", "Command18"} << L{"Text1=0", "Text7=10"};
    QTest::newRow("strength its box cannot show") << 1 << L{"Text1=1000000000000006"} << L{"Text1=24", "Text4=11"};
    QTest::newRow("force shielder level 10") << 5 << L{"lvl=10"} << L{"lvl=10", "Text9=67.5", "Text10=38.5"};
    QTest::newRow("force shielder level + three times")
        << 5 << L{"Command1*3"} << L{"lvl=4", "Text9=52.5", "Text10=29.5"};
    QTest::newRow("attack - on an empty box") << 1 << L{"Text4=", "Command4"} << L{"Text4=0"};
    QTest::newRow("attack + from 11.8 shown as 11")
        << 1 << L{"Text4=11.5", "Text1=25", "Command3"} << L{"Text4=12"};
    // clang-format on
}

void StatSheetTest::valuesBehindTheBoxes()
{
    QFETCH(int, characterClass);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, values);

    Played played(classNumber(characterClass));
    for (const QString &action : actions)
        perform(played.sheet, action);

    for (const QString &value : values) {
        const SheetBox box = boxNamed(value.section(QLatin1Char('='), 0, 0));
        QCOMPARE(exactly(valueBehind(played.sheet, box)), value.section(QLatin1Char('='), 1));
    }
}

void StatSheetTest::messageShownWhereTheRuleStands()
{
    // 블레이더, strength typed −5, then "+": the message comes from the rule that the write of
    // −4 runs, after the accumulators moved and before their boxes are rewritten.
    QStringList shownAtMessage;
    std::unique_ptr<StatSheet> sheet;
    sheet = std::make_unique<StatSheet>(CharacterClass::Blader,
                                        [&](std::string_view) { shownAtMessage << shown(*sheet); });
    sheet->setText(SheetBox::Strength, "-5");
    sheet->stepAttribute(Attribute::Strength, +1);

    QCOMPARE(shownAtMessage, (QStringList{"1 -5 3 16 11 5 4 65 38 50 20", "1 -4 3 16 11 5 4 65 38 50 20"}));
    QCOMPARE(exactly(sheet->accumulator(DerivedStat::AttackRate)), QStringLiteral("67"));
    QCOMPARE(shown(*sheet), QStringLiteral("1 -4 3 16 11 5 4 67 39 50 20"));
}

void StatSheetTest::noRuleRecursesWithoutEnd_data()
{
    QTest::addColumn<QString>("text");
    // Texts whose whole part prints differently from the typed text, or whose printing does not
    // give back the same double: every rule must settle after rewriting its box once or twice.
    for (const char *text : {"7.9",
                             "-3",
                             "-0.5",
                             "0.99999999999999999",
                             "1e20",
                             "123456789012345678",
                             "9999999999999999",
                             "-123456789012345678",
                             "1,000",
                             "(5)",
                             "5-",
                             "&HFF",
                             "1d2",
                             "4.9e-324",
                             "1e308",
                             "-1e308",
                             "1.7976931348623157e308",
                             "-",
                             "1e",
                             "abc",
                             "1e400",
                             ""})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void StatSheetTest::noRuleRecursesWithoutEnd()
{
    QFETCH(QString, text);

    // Far more than any settled edit needs (an attribute's rule writes at most seven boxes),
    // far less than a loop would.
    constexpr int limit = 16;
    for (CharacterClass c : kAllClasses) {
        for (std::size_t i = 0; i < kSheetBoxCount; ++i) {
            const auto box = static_cast<SheetBox>(i);
            for (int direction : {0, +1, -1}) {
                Played played(c);
                played.sheet.setText(box, text.toStdString());
                if (direction != 0)
                    played.sheet.step(box, direction);
                const QByteArray where = QByteArray(boxName(box).data()) + " class " + QByteArray::number(int(c));
                QVERIFY2(played.changes <= limit, where.constData());
                QVERIFY2(!played.sheet.anySuppressionRaised(), where.constData());
                // The sheet has settled: its own texts written again change nothing.
                const SheetTexts settled = played.sheet.texts();
                const int changes = played.changes;
                for (std::size_t j = 0; j < kSheetBoxCount; ++j)
                    played.sheet.setText(static_cast<SheetBox>(j), settled[j]);
                QCOMPARE(played.changes, changes);
                for (DerivedStat s : {DerivedStat::Attack, DerivedStat::Hp})
                    QVERIFY2(std::isfinite(played.sheet.accumulator(s)), where.constData());
            }
        }
    }
}

QTEST_APPLESS_MAIN(StatSheetTest)
#include "stat_sheet_test.moc"
