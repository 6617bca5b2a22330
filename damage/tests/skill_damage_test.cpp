// Checks the skill damage calculator's six result lines and the messages that refuse a calculation.
#include "common/qt_text.h"
#include "common/tests/core_test_support.h"
#include "damage/damage_tables.h"
#include "damage/skill_damage.h"
#include "damage/tests/cdamage_cases.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <string>

using namespace vantor;
using cdamage_cases::kBoxes;

namespace {

// Joins with CR LF between lines and nothing after the last, so a trailing line break in the
// result would count as a difference.
QString lines(const QStringList &shown)
{
    return shown.join(QStringLiteral("\r\n"));
}

// The default boxes with some of them retyped, each change written "Text11=12000".
Outcome calculateWith(const QStringList &changes)
{
    // Held in a named variable so the strings outlive the call below, which reads them through
    // views.
    const std::vector<std::string> texts = testing::textsWith(kBoxes, changes);
    return calculateSkillDamage(testing::viewsOf(texts));
}

}  // namespace

// Qt Test runs the private slots as tests: a slot ending in _data fills a table, and the slot of
// the same name without the suffix then runs once per row. A renamed test needs its _data slot
// renamed with it.
class SkillDamageTest : public QObject {
    Q_OBJECT

private slots:
    void skillDamageKeepsTheGamesOrder_data();
    void skillDamageKeepsTheGamesOrder();
    void result_data();
    void result();
    void refused_data();
    void refused();
};

void SkillDamageTest::skillDamageKeepsTheGamesOrder_data()
{
    // The columns are typed, so row values must be double literals: 900 instead of 900.0 would
    // trip Qt's type check.
    QTest::addColumn<double>("attack");
    QTest::addColumn<double>("skillAmp");
    QTest::addColumn<double>("itemAmpPercent");
    QTest::addColumn<double>("skillBonus");
    QTest::addColumn<double>("expected");

    // Other groupings of the same sum land on 2348.8 exactly; the game's lands just above it.
    QTest::newRow("defaults") << 900.0 << 1.85 << 55.0 << 188.8 << 2348.8000000000006;
    // On paper 10 * (1.15 + 0.15) + 0.5 is 13.5; in doubles the expected sum lands one step below
    // it.
    QTest::newRow("just under a half") << 10.0 << 1.15 << 15.0 << 0.5 << 13.499999999999998;
    QTest::newRow("no attack leaves the bonus") << 0.0 << 1.85 << 55.0 << 188.8 << 188.8;
}

void SkillDamageTest::skillDamageKeepsTheGamesOrder()
{
    QFETCH(double, attack);
    QFETCH(double, skillAmp);
    QFETCH(double, itemAmpPercent);
    QFETCH(double, skillBonus);
    QFETCH(double, expected);

    // QCOMPARE on doubles is fuzzy; the last bit decides how a half rounds.
    const double actual = skillDamage(attack, skillAmp, itemAmpPercent, skillBonus);
    // Seventeen digits tell any two doubles apart; the default six would print both sides as
    // 2348.8.
    QVERIFY2(actual == expected,
             qPrintable(QStringLiteral("got %1, expected %2")
                            .arg(QString::number(actual, 'g', 17), QString::number(expected, 'g', 17))));
}

void SkillDamageTest::result_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("defaults: crit rate 50 gives the average") << QStringList{} << toQString(cdamage_cases::kDefaultResult);
    // The crit rate moves the last line between normal and critical damage; the plain average on
    // the fifth line stays at 527.
    QTest::newRow("crit rate 0 gives the normal damage")
        << QStringList{"Text1=0"}
        << lines({"스킬 데미지 : 2,349", "패널티 : 2029", "일반 데미지 : 335", "크리티컬 적용 데미지 : 719",
                  "평균데미지 : 527", "크확적용누적평균데미지 : 335"});
    QTest::newRow("crit rate 100 gives the critical damage")
        << QStringList{"Text1=100"}
        << lines({"스킬 데미지 : 2,349", "패널티 : 2029", "일반 데미지 : 335", "크리티컬 적용 데미지 : 719",
                  "평균데미지 : 527", "크확적용누적평균데미지 : 719"});
    // Weights come before rounding: 0.75 * 334.8 + 0.25 * 718.56 = 430.74, shown as 431.
    QTest::newRow("crit rate 25 leans to the normal damage")
        << QStringList{"Text1=25"}
        << lines({"스킬 데미지 : 2,349", "패널티 : 2029", "일반 데미지 : 335", "크리티컬 적용 데미지 : 719",
                  "평균데미지 : 527", "크확적용누적평균데미지 : 431"});
    // The penalty is defence plus monster level minus character level minus 1: 2000 + 120 - 150 -
    // 1 = 1969.
    QTest::newRow("character above the monster")
        << QStringList{"Text9=150", "Text10=120"}
        << lines({"스킬 데미지 : 2,349", "패널티 : 1969", "일반 데미지 : 395", "크리티컬 적용 데미지 : 851",
                  "평균데미지 : 623", "크확적용누적평균데미지 : 623"});
    // A penalty of -1 raises the hit: 2348.8 + 1, plus the flat 15 from Text6, gives 2364.8.
    QTest::newRow("equal levels, no defence")
        << QStringList{"Text9=120", "Text10=120", "Text11=0"}
        << lines({"스킬 데미지 : 2,349", "패널티 : -1", "일반 데미지 : 2,365", "크리티컬 적용 데미지 : 5,185",
                  "평균데미지 : 3,775", "크확적용누적평균데미지 : 3,775"});
    // The penalty prints unrounded, while the damage lines round to whole numbers.
    QTest::newRow("fractional defence keeps its decimals")
        << QStringList{"Text11=2000.5"}
        << lines({"스킬 데미지 : 2,349", "패널티 : 2029.5", "일반 데미지 : 334", "크리티컬 적용 데미지 : 717",
                  "평균데미지 : 526", "크확적용누적평균데미지 : 526"});
    QTest::newRow("defence above the hit goes negative")
        << QStringList{"Text11=12000"}
        << lines({"스킬 데미지 : 2,349", "패널티 : 12029", "일반 데미지 : -9,665", "크리티컬 적용 데미지 : -21,281",
                  "평균데미지 : -15,473", "크확적용누적평균데미지 : -15,473"});
    // 2348.8 - 2029 - 319.5 leaves 0.3, which prints as empty text, not 0. The average still uses
    // the unrounded 0.3.
    QTest::newRow("normal damage rounding to nothing")
        << QStringList{"Text6=-319.5"}
        << lines({"스킬 데미지 : 2,349", "패널티 : 2029", "일반 데미지 : ", "크리티컬 적용 데미지 : 384",
                  "평균데미지 : 192", "크확적용누적평균데미지 : 192"});
    // Skill and normal damage are -0.3 and the average is -0.48, so they print empty; the critical
    // -0.66 rounds to -1.
    QTest::newRow("small negatives print no minus")
        << QStringList{"Text3=0", "Text8=-0.3", "Text6=0", "Text9=1", "Text10=1", "Text11=1"}
        << lines({"스킬 데미지 : ", "패널티 : 0", "일반 데미지 : ", "크리티컬 적용 데미지 : -1", "평균데미지 : ",
                  "크확적용누적평균데미지 : "});
    // The sum just under 13.5 becomes 13.5 at fifteen digits and prints 14. Normal damage, 13.5 -
    // 2029 + 15 = -2000.5, goes to -2,001.
    QTest::newRow("halves on fifteen digits, away from zero")
        << QStringList{"Text3=10", "Text7=1.15", "Text4=15", "Text8=0.5"}
        << lines({"스킬 데미지 : 14", "패널티 : 2029", "일반 데미지 : -2,001", "크리티컬 적용 데미지 : -4,419",
                  "평균데미지 : -3,210", "크확적용누적평균데미지 : -3,210"});
    QTest::newRow("attack typed with a comma")
        << QStringList{"Text3=1,500"}
        << lines({"스킬 데미지 : 3,789", "패널티 : 2029", "일반 데미지 : 1,775", "크리티컬 적용 데미지 : 3,887",
                  "평균데미지 : 2,831", "크확적용누적평균데미지 : 2,831"});
    QTest::newRow("millions group twice")
        << QStringList{"Text3=1000000"}
        << lines({"스킬 데미지 : 2,400,189", "패널티 : 2029", "일반 데미지 : 2,398,175",
                  "크리티컬 적용 데미지 : 5,275,967", "평균데미지 : 3,837,071", "크확적용누적평균데미지 : 3,837,071"});
    // clang-format on
}

void SkillDamageTest::result()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, expected);

    testing::verifyResult(calculateWith(changes), expected);
}

void SkillDamageTest::refused_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");

    // An empty box is refused like any other non-number, not read as zero, and the message must be
    // that box's own.
    for (const auto &box : kBoxes) {
        for (const char *bad : {"50%", "abc", ""}) {
            const QString name = toQString(box.name);
            QTest::addRow("%s \"%s\"", qPrintable(name), bad)
                << QStringList{name + QLatin1Char('=') + QLatin1String(bad)} << toQString(box.message);
        }
    }
    QTest::newRow("Text4 and Text9 bad: Text4 reported")
        << QStringList{"Text4=abc", "Text9=abc"} << toQString(kBoxes[3].message);
    // Text11 is changed first here, yet Text1 is reported: box order decides, not the order of the
    // changes.
    QTest::newRow("Text11 and Text1 bad: Text1 reported")
        << QStringList{"Text11=50%", "Text1=50%"} << toQString(kBoxes[0].message);

    const QString tooLarge = toQString(cdamage_cases::kNumericFault);
    // 1e400 is well-formed but too large, so it gets the numeric fault message instead of the
    // box's own.
    QTest::newRow("box beyond a double") << QStringList{"Text11=1e400"} << tooLarge;
    QTest::newRow("skill damage beyond a double") << QStringList{"Text3=1e308", "Text7=10"} << tooLarge;
    // Both boxes fit a double; subtracting the negative level pushes the sum to 3.4e308, past the
    // limit of about 1.8e308.
    QTest::newRow("penalty beyond a double") << QStringList{"Text11=1.7e308", "Text9=-1.7e308"} << tooLarge;
    // The earlier lines are fine; the whole result is still refused.
    QTest::newRow("critical damage beyond a double") << QStringList{"Text2=1e308"} << tooLarge;
}

void SkillDamageTest::refused()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);

    testing::verifyError(calculateWith(changes), message);
}

// Creates no application object, since these tests need no event loop. The moc include has to
// follow the class because Q_OBJECT is used in a .cpp file.
QTEST_APPLESS_MAIN(SkillDamageTest)
#include "skill_damage_test.moc"
