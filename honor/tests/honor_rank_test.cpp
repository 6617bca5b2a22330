// Checks the honor calculator's three result lines and the nine messages, in their order.
#include "common/qt_text.h"
#include "common/tests/core_test_support.h"
#include "honor/honor_rank.h"
#include "honor/tests/honor_cases.h"

#include <QStringList>
#include <QTest>

#include <string>

using namespace vantor;

namespace {

// Runs typed texts through computeHonorTarget with the game's own tables and compares the outcome
// with either the full result text or one exact message. Qt Test calls each _data slot first and
// then runs the slot of the same name once a row, so the streamed values must follow the columns
// in order and type, and the QFETCH names must match them. The expected figures are written out by
// hand in the rows, so a change to kHonorTables or to the promotion rule shows up as failing rows.
Outcome compute(const QString &current, const QString &points, const QString &target)
{
    // HonorTexts holds views only, so these named strings keep the bytes alive for the whole call.
    const std::string c = current.toStdString();
    const std::string p = points.toStdString();
    const std::string g = target.toStdString();
    return computeHonorTarget({.currentRank = c, .currentPoints = p, .targetRank = g}, kHonorTables);
}

// The wording comes from honor_cases, which repeats the calculator's private constants. A reworded
// message therefore has to change in both places, or the refused rows fail.
const QString kBadCurrentRank = toQString(honor_cases::kBadCurrentRank);
const QString kBadPoints = toQString(honor_cases::kBadPoints);
const QString kBadTargetRank = toQString(honor_cases::kBadTargetRank);
const QString kNotAbove = toQString(honor_cases::kNotAbove);
const QString kCurrentAtTop = toQString(honor_cases::kCurrentAtTop);
const QString kRankZero = toQString(honor_cases::kRankZero);
const QString kNegativePoints = toQString(honor_cases::kNegativePoints);
const QString kBeyondTop = toQString(honor_cases::kBeyondTop);

// The arguments are read as Latin-1, which suits digits, commas and dots; the Korean wording comes
// from the shared helper.
QString rangeMessage(const char *rank, const char *from, const char *to)
{
    return honor_cases::rangeMessage(QLatin1String(rank), QLatin1String(from), QLatin1String(to));
}

}  // namespace

class HonorRankTest : public QObject {
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void refused_data();
    void refused();
};

void HonorRankTest::result_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("needed");
    QTest::addColumn<QString>("wexp");

    // clang-format off
    QTest::newRow("defaults: one unit") << "1" << "10000" << "2" << "20,000" << "10,000" << "100";
    // Unit 1 earns at rank 5 and lifts it to 6; units 2 to 4 earn at rank 6 until 320,000 lifts it
    // to 7; units 5 to 8 earn at rank 7. Promoting against the next rank's base would give 1,100.
    QTest::newRow("running rank from 5 to 7") << "5" << "160000" << "7" << "640,000" << "480,000" << "800";
    // 1,897 units. The first four bring 10,000 to 20,000, 36,000, 56,000 and 88,000, each lifting
    // the rank by one, from 1 to 5.
    QTest::newRow("the whole way, 1 to 20") << "1" << "10000" << "20" << "1,430,000,000" << "1,429,990,000" << "189,700";
    // 410,000,000 at 1,200,000 a unit is 341.7, so 342 whole units. The rank counts as 20 after
    // the first, which earns the same.
    QTest::newRow("the last rank, 19 to 20") << "19" << "1020000000" << "20" << "1,430,000,000" << "410,000,000" << "34,200";
    // One unit at rank 18 brings 1,000,000; the other 699,000,000 take 583 units at 1,200,000, 584
    // in all.
    QTest::newRow("18 to 20 shares the top rate") << "18" << "730000000" << "20" << "1,430,000,000" << "700,000,000" << "58,400";
    // Wexp is counted in whole units, so a single missing point still costs 100.
    QTest::newRow("a point short of the next rank") << "1" << "19999" << "2" << "20,000" << "1" << "100";
    QTest::newRow("second unit earns at the raised rank") << "1" << "15000" << "3" << "40,000" << "25,000" << "200";
    // The first unit earns 122,880 at rank 10, the other 37 earn 130,000 at rank 11. Staying at
    // rank 10's rate would take 40 units, 4,000 Wexp.
    QTest::newRow("across the doubling ranks, 10 to 11") << "10" << "5120000" << "11" << "10,000,000" << "4,880,000" << "3,800";
    QTest::newRow("points with commas and blanks") << "1" << " 10,000 " << "2" << "20,000" << "10,000" << "100";
    // 9,999.5 points are missing and show as 10,000; the count itself runs on the unrounded
    // points.
    QTest::newRow("fractional points, a half rounds away") << "1" << "10000.5" << "2" << "20,000" << "10,000" << "100";
    QTest::newRow("1.5 counts as rank 2") << "1.5" << "20000" << "3" << "40,000" << "20,000" << "200";
    QTest::newRow("2.5 counts as rank 2") << "2.5" << "20000" << "3" << "40,000" << "20,000" << "200";
    // The first line repeats the target as typed; the calculation uses it rounded.
    QTest::newRow("target typed 02") << "1" << "10000" << "02" << "20,000" << "10,000" << "100";
    QTest::newRow("target typed 2.5") << "1" << "10000" << "2.5" << "20,000" << "10,000" << "100";
    QTest::newRow("target typed with blanks") << "1" << "10000" << " 3 " << "40,000" << "30,000" << "300";
    // clang-format on
}

void HonorRankTest::result()
{
    QFETCH(QString, current);
    QFETCH(QString, points);
    QFETCH(QString, target);
    QFETCH(QString, base);
    QFETCH(QString, needed);
    QFETCH(QString, wexp);

    const Outcome outcome = compute(current, points, target);
    // The first line is built from the target column as typed, so a row such as "02" also checks
    // that the text is not normalized. The lines are joined by CR LF with none after the last.
    testing::verifyResult(
        outcome,
        QStringList({target + QStringLiteral("등급 기준 명예점수 : ") + base,
                     QStringLiteral("필요한 명예점수 : ") + needed, QStringLiteral("Wexp 요구량 : ") + wexp})
            .join(QStringLiteral("\r\n")));
}

// Many rows break several rules at once, and the message expected is that of the earliest check.
// Reordering the checks in computeHonorTarget fails these rows even if each check still works.
void HonorRankTest::refused_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");

    // 1 to 3: each box must be a number, in box order; a rank must also fit 16 bits.
    // clang-format off
    QTest::newRow("current rank letters") << "abc" << "x" << "y" << kBadCurrentRank;
    QTest::newRow("current rank empty") << "" << "10000" << "2" << kBadCurrentRank;
    QTest::newRow("current rank beyond 16 bits, before the points") << "40000" << "x" << "2" << kBadCurrentRank;
    // A half goes to the even neighbour: 32767.5 becomes 32768, one past the 16-bit maximum, while
    // 32767.4 further down becomes 32767 and passes this check.
    QTest::newRow("current rank rounding past the top") << "32767.5" << "10000" << "2" << kBadCurrentRank;
    QTest::newRow("current rank below 16 bits") << "-32769" << "10000" << "2" << kBadCurrentRank;
    // A rank this large is an invalid rank, whereas the same text as points counts as an infinity
    // and meets the ceiling check instead.
    QTest::newRow("current rank beyond a double") << "1e400" << "10000" << "2" << kBadCurrentRank;
    QTest::newRow("points letters") << "1" << "50%" << "y" << kBadPoints;
    QTest::newRow("points empty") << "1" << "" << "2" << kBadPoints;
    QTest::newRow("target letters") << "1" << "10000" << "abc" << kBadTargetRank;
    QTest::newRow("target empty") << "1" << "10000" << "" << kBadTargetRank;
    QTest::newRow("target beyond 16 bits") << "1" << "10000" << "40000" << kBadTargetRank;
    QTest::newRow("target beyond 16 bits, points checked first") << "1" << "x" << "40000" << kBadPoints;
    // 4: the target must lie above the current rank, judged on the rounded ranks.
    QTest::newRow("equal ranks") << "2" << "20000" << "2" << kNotAbove;
    QTest::newRow("target below") << "3" << "40000" << "2" << kNotAbove;
    QTest::newRow("1.5 is rank 2, target 2") << "1.5" << "20000" << "2" << kNotAbove;
    QTest::newRow("20 and 20 is still step 4") << "20" << "1430000000" << "20" << kNotAbove;
    QTest::newRow("32767.4 rounds into range") << "32767.4" << "10000" << "2" << kNotAbove;
    // 5 and 6: only ranks 1 to 19 can be the current one.
    QTest::newRow("current 20, target 21") << "20" << "1430000000" << "21" << kCurrentAtTop;
    QTest::newRow("current 0") << "0" << "0" << "2" << kRankZero;
    QTest::newRow("current -1, before negative points") << "-1" << "-1" << "2" << kRankZero;
    // The tie goes to -32768, which still fits 16 bits, so the text passes the first check and is
    // refused for lying below rank 1.
    QTest::newRow("-32768.5 rounds to the even bottom") << "-32768.5" << "10000" << "2" << kRankZero;
    // 7 and 8: points from zero to 10,000 × 2^19.
    QTest::newRow("points -1") << "1" << "-1" << "2" << kNegativePoints;
    QTest::newRow("points below a double") << "1" << "-1e400" << "2" << kNegativePoints;
    // These points are also outside rank 1's range; the ceiling is tested first and decides the
    // message. One point less, two rows down, gets the range message.
    QTest::newRow("points at the ceiling") << "1" << "5242880000" << "2" << kBeyondTop;
    QTest::newRow("points at the ceiling, rank 19") << "19" << "5,242,880,000" << "20" << kBeyondTop;
    QTest::newRow("points beyond a double") << "1" << "1e400" << "2" << kBeyondTop;
    // 9: the points must lie in the current rank's own range.
    QTest::newRow("points at the next rank's base") << "1" << "20000" << "2" << rangeMessage("1", "10,000", "20,000");
    QTest::newRow("points below the rank's base") << "1" << "9999" << "2" << rangeMessage("1", "10,000", "20,000");
    QTest::newRow("points just under the ceiling") << "1" << "5242879999" << "2" << rangeMessage("1", "10,000", "20,000");
    // Already above rank 20's base of 1,430,000,000 but below the ceiling of 5,242,880,000, so the
    // range message applies and not the one for points beyond the top.
    QTest::newRow("rank 19 with 2,000,000,000")
        << "19" << "2000000000" << "20" << rangeMessage("19", "1,020,000,000", "1,430,000,000");
    // The message names the rounded rank, not the typed 1.5, and 10,000 lies below rank 2's base.
    QTest::newRow("1.5 names rank 2") << "1.5" << "10000" << "3" << rangeMessage("2", "20,000", "40,000");
    QTest::newRow("a bad range wins over a bad target") << "1" << "20000" << "21" << rangeMessage("1", "10,000", "20,000");
    // After the nine: the tables end at rank 20.
    QTest::newRow("target 21") << "1" << "10000" << "21" << kBadTargetRank;
    // 32767 fits 16 bits and every earlier check passes, so only the last guard keeps it from
    // indexing the base points far past their end.
    QTest::newRow("target 32767") << "19" << "1020000000" << "32767" << kBadTargetRank;
    // clang-format on
}

void HonorRankTest::refused()
{
    QFETCH(QString, current);
    QFETCH(QString, points);
    QFETCH(QString, target);
    QFETCH(QString, message);

    const Outcome outcome = compute(current, points, target);
    testing::verifyError(outcome, message);
}

// The calculation needs neither widgets nor an event loop, so the generated main creates no
// application object.
QTEST_APPLESS_MAIN(HonorRankTest)
#include "honor_rank_test.moc"
