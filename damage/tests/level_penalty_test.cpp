// Checks the level penalty calculator's result lines and the messages that refuse a calculation.
#include "common/qt_text.h"
#include "common/tests/core_test_support.h"
#include "damage/damage_tables.h"
#include "damage/level_penalty.h"
#include "damage/tests/level_penalty_cases.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <string>

using namespace vantor;
using level_penalty_cases::kArticle;
using level_penalty_cases::kBoxes;

namespace {

// The first two lines with the article's three lines after an empty one.
QString withArticle(const char *penalty, const char *defence)
{
    // The empty third entry becomes the blank line. join puts CRLF between the entries only, so
    // the expected text has no line break at its end.
    return QStringList{QString::fromUtf8(penalty), QString::fromUtf8(defence), "",
                       "몬스터 레벨을 모르시면",   toQString(kArticle),        "에서 확인하시기 바랍니다."}
        .join(QStringLiteral("\r\n"));
}

// The default boxes with some of them retyped, each change written "Text1=3000".
Outcome calculateWith(const QStringList &changes, std::string_view article = kArticle)
{
    const std::vector<std::string> texts = testing::textsWith(kBoxes, changes);
    return calculateLevelPenalty(testing::viewsOf(texts), article);
}

}  // namespace

// The two _data slots fill the tables that result and refused run through row by row.
// articleIsTheOneGiven has no table and runs once, as it varies the article and not the boxes.
class LevelPenaltyTest : public QObject {
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void articleIsTheOneGiven();
    void refused_data();
    void refused();
};

void LevelPenaltyTest::result_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("expected");

    // 900 * (1.85 + 0.55) + 188.80 + 15 = 2363.80 is the skill damage with its bonus. Less the hit
    // of 1500 it leaves the penalty, 863.80; the defence is that less the level difference plus
    // one, 863.80 - 30 + 1 = 834.80.
    QTest::newRow("defaults") << QStringList{} << toQString(level_penalty_cases::kDefaultResult);
    // The skill damage calculator's defaults give a normal hit of 334.8 against a defence of
    // 2000 (and 834.8 against 1500): entered here, the hit gives that defence back.
    QTest::newRow("round trip: defence 2000")
        << QStringList{"Text1=334.8"} << withArticle("패널티 : 2,029.00", "해당 몹의 방어력 : 2,000.00");
    QTest::newRow("round trip: defence 1500")
        << QStringList{"Text1=834.8"} << withArticle("패널티 : 1,529.00", "해당 몹의 방어력 : 1,500.00");
    // 2363.80 - 3000 = -636.20: a negative penalty is shown as a result and not refused.
    QTest::newRow("hit above the skill damage goes negative")
        << QStringList{"Text1=3000"} << withArticle("패널티 : -636.20", "해당 몹의 방어력 : -665.20");
    // Both sides are 2363.8, so at most a rounding residue is left. The display has no zero before
    // the decimal point.
    QTest::newRow("hit equal to skill damage and bonus leaves a residue")
        << QStringList{"Text1=2363.8"} << withArticle("패널티 : .00", "해당 몹의 방어력 : -29.00");
    // The level difference is signed: 120 - 150 = -30, so the defence is 863.80 + 30 + 1 = 894.80.
    QTest::newRow("character above the monster")
        << QStringList{"Text9=150", "Text10=120"} << withArticle("패널티 : 863.80", "해당 몹의 방어력 : 894.80");
    // The hit must be above zero, hence 0.5. The penalty is 0 - 0.5, and the one added for the
    // levels turns it into a defence of 0.50.
    QTest::newRow("zero passes every box but the hit")
        << QStringList{"Text3=0", "Text4=0", "Text6=0", "Text7=0", "Text8=0", "Text9=0", "Text10=0", "Text1=0.5"}
        << withArticle("패널티 : -.50", "해당 몹의 방어력 : .50");
    QTest::newRow("grouping commas and a millions hit")
        << QStringList{"Text3=1,000,000", "Text1=1,234,567.891"}
        << withArticle("패널티 : 1,165,635.91", "해당 몹의 방어력 : 1,165,606.91");
}

void LevelPenaltyTest::result()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, expected);

    testing::verifyResult(calculateWith(changes), expected);
}

void LevelPenaltyTest::articleIsTheOneGiven()
{
    const Outcome outcome = calculateWith({}, "https://levels.example.net/list?page=2");
    // QVERIFY leaves the function when it fails, so the result text is read only if there is one.
    QVERIFY(outcome.hasResult());
    // Index 4 is the fifth line: penalty, defence, blank line and one line of text come before the
    // address.
    QCOMPARE(toQString(outcome.resultText()).split(QStringLiteral("\r\n")).at(4),
             QStringLiteral("https://levels.example.net/list?page=2"));
}

void LevelPenaltyTest::refused_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");

    // A negative value, and zero for the hit, give the very message of a text that is no number.
    for (const auto &box : kBoxes) {
        const QString name = toQString(box.name);
        // "-1e400" is beyond a double as well as negative; the box's own message is expected, not
        // the one for values that are too large.
        for (const char *bad : {"abc", "", "50%", "-5", "-0.01", "-1e400"}) {
            QTest::addRow("%s \"%s\"", qPrintable(name), bad)
                << QStringList{name + QLatin1Char('=') + QLatin1String(bad)} << toQString(box.message);
        }
    }
    QTest::newRow("Text1 \"0\"") << QStringList{"Text1=0"} << toQString(kBoxes[7].message);
    // Minus zero counts as zero, which the hit alone refuses.
    QTest::newRow("Text1 \"-0\"") << QStringList{"Text1=-0"} << toQString(kBoxes[7].message);
    QStringList everyBoxBad;
    for (const auto &box : kBoxes)
        everyBoxBad << toQString(box.name) + QStringLiteral("=abc");
    QTest::newRow("every box bad: Text3 reported") << everyBoxBad << toQString(kBoxes[0].message);
    // Text4 is second in the order of checks and Text10 seventh, so Text4's message wins although
    // Text10 is changed first.
    QTest::newRow("Text10 and Text4 bad: Text4 reported")
        << QStringList{"Text10=-1", "Text4=x"} << toQString(kBoxes[1].message);

    const QString tooLarge = QStringLiteral("입력된 값이 너무 커서 계산할 수 없습니다.");
    // clang-format off
    QTest::newRow("box beyond a double") << QStringList{"Text9=1e400"} << tooLarge;
    // Each box fits a double, but 1e308 * 10 does not.
    QTest::newRow("skill damage beyond a double") << QStringList{"Text3=1e308", "Text7=10"} << tooLarge;
    // The skill damage stays finite at 1e308; adding the character level of 1.7e308 for the
    // defence is what overflows.
    QTest::newRow("defence beyond a double") << QStringList{"Text3=1e308", "Text7=1", "Text4=0", "Text9=1.7e308"} << tooLarge;
    // clang-format on
}

void LevelPenaltyTest::refused()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);

    testing::verifyError(calculateWith(changes), message);
}

QTEST_APPLESS_MAIN(LevelPenaltyTest)
#include "level_penalty_test.moc"
