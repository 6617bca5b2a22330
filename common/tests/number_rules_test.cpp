// Checks how typed numbers are read and how results are printed back to players.
#include "common/number_rules.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace vantor;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// The exact value is 1.7976931348623157e308. Its 15-digit print, 1.79769313486232E+308, is a
// little larger, and several rows below turn on that gap.
constexpr double largest = std::numeric_limits<double>::max();

// Text with the ₩ sign spliced in where "W" stands, so no hex escape can swallow a digit.
QByteArray won(const char *text)
{
    QByteArray bytes(text);
    // Replaces each W, so "WW5" yields two signs, and a text passed here cannot contain a real
    // letter W.
    bytes.replace("W", "\xE2\x82\xA9");
    return bytes;
}

// The blanks beyond space and tab, in UTF-8, for splicing next to digits.
const QByteArray noBreakSpace("\xC2\xA0");
const QByteArray ideographicSpace("\xE3\x80\x80");

// The view borrows the bytes, so the array must outlive it; the tests pass a fetched local that
// lives to the end of the function. The length comes from size(), not from a search for a
// terminating zero.
std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// QCOMPARE on doubles is fuzzy; reading a number must give exactly the nearest double.
void verifySameDouble(double actual, double expected)
{
    // A failing QVERIFY2 returns from this helper only, not from the test that called it, so
    // callers make this their last step. The == also takes 0.0 and -0.0 as equal, so a row
    // expecting 0.0 accepts either sign. Seventeen significant digits are enough to tell any two
    // different doubles apart in the failure message.
    QVERIFY2(actual == expected,
             qPrintable(QStringLiteral("got %1, expected %2")
                            .arg(QString::number(actual, 'g', 17), QString::number(expected, 'g', 17))));
}

// Walked by nonFiniteIsOverflow. A new Pattern has to be added here by hand to be covered, and
// also to the list inside formatNumber, which pairs each pattern with its expected text.
const Pattern allPatterns[]
    = {Pattern::Grouped, Pattern::GroupedMillions, Pattern::UpToTwoDecimals, Pattern::TwoDecimals};

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name plus _data first to
// fill its table; the test then runs once per row. The two names must therefore stay in step. The
// Faults pairs hold the inputs that must be refused, apart from those that give a value.
class NumberRulesTest : public QObject {
    Q_OBJECT

private slots:
    void isNumeric_data();
    void isNumeric();
    void toNumber_data();
    void toNumber();
    void toNumberFaults_data();
    void toNumberFaults();
    void floorNumber_data();
    void floorNumber();
    void roundInt16_data();
    void roundInt16();
    void roundInt32_data();
    void roundInt32();
    void numberToText_data();
    void numberToText();
    void formatNumber_data();
    void formatNumber();
    void nonFiniteIsOverflow_data();
    void nonFiniteIsOverflow();
    void divide_data();
    void divide();
    void divideFaults_data();
    void divideFaults();
};

void NumberRulesTest::isNumeric_data()
{
    // Column names and types must match the QFETCH calls in the test. A bare literal streamed into
    // a row is stored as a QString, which is why the texts are wrapped in QByteArray or joined to
    // one.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("numeric");

    // clang-format off
    QTest::newRow("blanks around") << QByteArray(" 12 ") << true;
    QTest::newRow("tabs around") << QByteArray("\t12\t") << true;
    // What copying from a chat, a web page or a spreadsheet cell brings along.
    QTest::newRow("line break after") << QByteArray("2000\n") << true;
    QTest::newRow("CR LF around") << QByteArray("\r\n2000\r\n") << true;
    QTest::newRow("vertical tab and form feed around") << QByteArray("\v12\f") << true;
    QTest::newRow("no-break spaces around") << noBreakSpace + "2000" + noBreakSpace << true;
    QTest::newRow("ideographic spaces around") << ideographicSpace + "2000" + ideographicSpace << true;
    // The + binds tighter than <<, so the whole text is joined before it enters the row. Blanks of
    // different kinds may be mixed in any order on either side.
    QTest::newRow("every blank around") << " \t" + noBreakSpace + ideographicSpace + "-1,5e2\r\n\v\f"
            + ideographicSpace + noBreakSpace << true;
    QTest::newRow("blanks around parentheses") << noBreakSpace + "(5)\n" << true;
    QTest::newRow("leading plus") << QByteArray("+12") << true;
    // A sign may stand at either end of the number, but not at both: "-5-" is refused further
    // down.
    QTest::newRow("trailing minus") << QByteArray("12-") << true;
    QTest::newRow("trailing plus") << QByteArray("5+") << true;
    QTest::newRow("grouped") << QByteArray("1,500") << true;
    // Commas are not checked for groups of three. Before the point they may stand anywhere, as
    // long as there is a digit too.
    QTest::newRow("odd grouping") << QByteArray("1,0,0,0") << true;
    QTest::newRow("comma first") << QByteArray(",5") << true;
    QTest::newRow("comma last") << QByteArray("5,") << true;
    // The comma is still on the whole-number side of the point, so it passes; "1.5," has it after
    // the point and fails.
    QTest::newRow("comma before point") << QByteArray("5,.5") << true;
    QTest::newRow("exponent") << QByteArray("1.5e2") << true;
    QTest::newRow("D exponent") << QByteArray("2d-2") << true;
    // One digit on either side of the point is enough. With none on either side, as in "." or
    // ".e5", the text is refused.
    QTest::newRow("point first") << QByteArray(".5") << true;
    QTest::newRow("point last") << QByteArray("5.") << true;
    QTest::newRow("point last exponent") << QByteArray("5.E3") << true;
    QTest::newRow("parentheses") << QByteArray("(5)") << true;
    QTest::newRow("blanks outside parentheses") << QByteArray(" (5) ") << true;
    QTest::newRow("won grouped") << won("W1,000") << true;
    // The sign may come before or after the currency sign, but only once, so "-W-5" fails.
    QTest::newRow("sign before won") << won("-W5") << true;
    QTest::newRow("sign after won") << won("W-5") << true;
    QTest::newRow("won in parentheses") << won("(W5)") << true;
    QTest::newRow("hex") << QByteArray("&HFF") << true;
    QTest::newRow("hex lower case") << QByteArray("&hff") << true;
    QTest::newRow("hex 8 digits") << QByteArray(" &H0000000F ") << true;
    QTest::newRow("octal lower case") << QByteArray("&o17") << true;
    // Eleven octal digits could hold 33 bits, but a leading 3 keeps this at 2^32 - 1, or
    // 4294967295. With a leading 7 the same length is too big.
    QTest::newRow("octal largest") << QByteArray("&O37777777777") << true;
    // The value is limited, not the number of digits.
    QTest::newRow("hex 9 digits, leading zeros") << QByteArray("&H000000001") << true;
    QTest::newRow("octal 12 digits, leading zeros") << QByteArray("&O000000000017") << true;

    // From here on the texts are refused, and the test also expects toNumber to call each of them
    // NotANumber.
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("blank only") << QByteArray(" ") << false;
    QTest::newRow("percent") << QByteArray("50%") << false;
    QTest::newRow("unit") << QByteArray("5kg") << false;
    QTest::newRow("two points") << QByteArray("1.2.3") << false;
    QTest::newRow("blank between digits") << QByteArray("1 2") << false;
    QTest::newRow("line break between digits") << QByteArray("1\n2") << false;
    // Blanks are dropped only at the outer ends. Removing them everywhere would turn this text
    // into 12.
    QTest::newRow("no-break space between digits") << "1" + noBreakSpace + "2" << false;
    QTest::newRow("ideographic space between digits") << "1" + ideographicSpace + "2" << false;
    QTest::newRow("no-break space after sign") << "-" + noBreakSpace + "5" << false;
    QTest::newRow("line break in parentheses") << QByteArray("(5\n)") << false;
    QTest::newRow("blanks of every kind only") << " \t\r\n\v\f" + noBreakSpace + ideographicSpace << false;
    // Only these blanks: a thin space (U+2009) or half of a no-break space is something else.
    QTest::newRow("thin space after") << QByteArray("12\xE2\x80\x89") << false;
    QTest::newRow("stray byte of a no-break space") << QByteArray("12\xA0") << false;
    QTest::newRow("full-width digits") << QByteArray("\xEF\xBC\x91\xEF\xBC\x92") << false;
    QTest::newRow("full-width digits in ideographic spaces")
        << ideographicSpace + "\xEF\xBC\x91\xEF\xBC\x92" + ideographicSpace << false;
    QTest::newRow("blank after sign") << QByteArray("- 5") << false;
    QTest::newRow("letters") << QByteArray("abc") << false;
    QTest::newRow("signs both ends") << QByteArray("-5-") << false;
    // Parentheses already make the number negative, so a further sign, inside or outside them, is
    // refused.
    QTest::newRow("sign in parentheses") << QByteArray("(-5)") << false;
    QTest::newRow("sign before parentheses") << QByteArray("-(5)") << false;
    QTest::newRow("blank in parentheses") << QByteArray("( 5)") << false;
    QTest::newRow("open parenthesis") << QByteArray("(5") << false;
    QTest::newRow("hex without digits") << QByteArray("&H") << false;
    // Nine significant hex digits: the value is 4886718345, above the limit of 4294967295.
    QTest::newRow("hex beyond 32 bits") << QByteArray("&H123456789") << false;
    // Without its leading zeros this is 100000000 in hex, exactly 2^32 and so one more than the
    // largest value allowed. Together with the accepted zero-padded rows it pins the limit to the
    // value.
    QTest::newRow("hex 2^32 after zeros") << QByteArray("&H0000100000000") << false;
    QTest::newRow("hex with sign") << QByteArray("-&HFF") << false;
    QTest::newRow("hex with fraction") << QByteArray("&H1.5") << false;
    QTest::newRow("octal too big") << QByteArray("&O77777777777") << false;
    // A 4 followed by ten octal zeros is 4 * 8^10 = 2^32, again one past the limit.
    QTest::newRow("octal 2^32 after zeros") << QByteArray("&O0040000000000") << false;
    QTest::newRow("octal digit 8") << QByteArray("&O8") << false;
    QTest::newRow("exponent only") << QByteArray("e5") << false;
    QTest::newRow("point only") << QByteArray(".") << false;
    QTest::newRow("point before exponent") << QByteArray(".e5") << false;
    QTest::newRow("commas only") << QByteArray(",") << false;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false;
    // Commas are tolerated in "1,5" but not after the e.
    QTest::newRow("commas in exponent") << QByteArray("1,5e,3") << false;
    QTest::newRow("comma after point") << QByteArray("1.5,") << false;
    QTest::newRow("fractional exponent") << QByteArray("1e5.5") << false;
    QTest::newRow("two leading signs") << QByteArray("--5") << false;
    QTest::newRow("signs around won") << won("-W-5") << false;
    QTest::newRow("two won signs") << won("WW5") << false;
    QTest::newRow("won after number") << won("5W") << false;
    QTest::newRow("blank after won") << won("W 5") << false;
    // clang-format on
}

void NumberRulesTest::isNumeric()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, numeric);

    // The vantor:: prefix is needed because the test slot has the same name and would hide the
    // function inside this class.
    QCOMPARE(vantor::isNumeric(view(text)), numeric);
    // Ties the two functions together: what isNumeric refuses, toNumber must refuse as NotANumber.
    // Nothing similar is asked of accepted texts, since a well-formed number such as 1e400 can
    // still be an Overflow.
    if (!numeric)
        QCOMPARE(vantor::toNumber(view(text)).fault(), NumericFault::NotANumber);
}

void NumberRulesTest::toNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");

    // clang-format off
    QTest::newRow("blanks around") << QByteArray(" 12 ") << 12.0;
    QTest::newRow("line break after") << QByteArray("2000\n") << 2000.0;
    QTest::newRow("CR LF after") << QByteArray("2000\r\n") << 2000.0;
    QTest::newRow("no-break and ideographic spaces around")
        << " " + noBreakSpace + "2000" + ideographicSpace + " " << 2000.0;
    // The outer blanks have to go first, or the minus would not be the last character and would
    // not be seen as a trailing sign.
    QTest::newRow("every blank around a trailing minus") << "\v\f" + ideographicSpace + "1.5-\t\r\n" + noBreakSpace
                                                          << -1.5;
    QTest::newRow("leading plus") << QByteArray("+12") << 12.0;
    QTest::newRow("trailing minus") << QByteArray("12-") << -12.0;
    QTest::newRow("trailing plus") << QByteArray("5+") << 5.0;
    QTest::newRow("grouped") << QByteArray("1,500") << 1500.0;
    // The comma is simply skipped, so this is 1000 and not 10.
    QTest::newRow("odd grouping") << QByteArray("10,00") << 1000.0;
    QTest::newRow("comma first") << QByteArray(",5") << 5.0;
    QTest::newRow("exponent") << QByteArray("1.5e2") << 150.0;
    QTest::newRow("D exponent") << QByteArray("2d-2") << 0.02;
    QTest::newRow("point first") << QByteArray(".5") << 0.5;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    // Accounting style: parentheses mean a negative amount.
    QTest::newRow("parentheses") << QByteArray("(5)") << -5.0;
    QTest::newRow("won in parentheses") << won("(W2.5)") << -2.5;
    QTest::newRow("won grouped") << won("W1,000") << 1000.0;
    QTest::newRow("sign before won") << won("-W5") << -5.0;
    QTest::newRow("sign after won") << won("W-5") << -5.0;
    QTest::newRow("hex") << QByteArray("&HFF") << 255.0;
    // Read as unsigned: all 32 bits set gives 4294967295, not -1.
    QTest::newRow("hex largest") << QByteArray("&Hffffffff") << 4294967295.0;
    QTest::newRow("octal") << QByteArray("&o17") << 15.0;
    QTest::newRow("octal largest") << QByteArray("&O37777777777") << 4294967295.0;
    QTest::newRow("hex leading zeros") << QByteArray("&H000000001") << 1.0;
    QTest::newRow("hex largest after zeros") << QByteArray("&H00000000FFFFFFFF") << 4294967295.0;
    QTest::newRow("octal leading zeros") << QByteArray("&O000000000017") << 15.0;
    QTest::newRow("leading zeros") << QByteArray("000123.4500") << 123.45;
    QTest::newRow("tenth") << QByteArray("0.1") << 0.1;
    // This is the double that 0.1 + 0.2 gives, a neighbour of 0.3. A reader that kept only 15
    // digits would return 0.3 and fail the exact comparison.
    QTest::newRow("17 digits") << QByteArray("0.30000000000000004") << 0.30000000000000004;
    // 2^53 + 1 lies halfway between two doubles; the tie goes to the even one, and any digit
    // further on tips it up. Only a correctly rounded reading gets both.
    QTest::newRow("halfway between doubles") << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("just past halfway")
        << QByteArray("9007199254740993.0000000000001") << 9007199254740994.0;
    // Turning the 25 digits into a double and then dividing by 10^20 would round more than once;
    // the digits and the exponent have to be taken together.
    QTest::newRow("many digits scaled down")
        << QByteArray("1234567890123456789012345e-20") << 12345.67890123456789012345;
    // The exponent is judged by its value, 5, not by how many digits it has.
    QTest::newRow("long zero-padded exponent") << QByteArray("1e000000000000000000000005") << 1e5;
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << 1.7976931348623157e308;
    // The largest double as numberToText prints it lies above the double; it must read back.
    QTest::newRow("largest double as printed") << QByteArray("1.79769313486232E+308") << largest;
    QTest::newRow("largest double as printed, negative") << QByteArray("-1.79769313486232E+308") << -largest;
    // Plain nearest-double rounding would overflow here as well. Values from the largest double up
    // to and including its 15-digit print are brought down to the largest double.
    QTest::newRow("between the largest and its print") << QByteArray("1.797693134862319e308") << largest;
    // The same value as the print, since 17976931348623200000 is 1.79769313486232e19 and 19 + 289
    // = 308. The bound must not depend on how the number is written.
    QTest::newRow("largest as printed, more zeros") << QByteArray("17976931348623200000e289") << largest;
    QTest::newRow("smallest double") << QByteArray("4.9406564584124654e-324") << 4.9406564584124654e-324;
    // The exponent alone is past 308, but 10^-6 * 10^310 is 10^304, so overflow can only be judged
    // on the whole number.
    QTest::newRow("tiny mantissa big exponent") << QByteArray("0.000001e310") << 1e304;
    QTest::newRow("too small") << QByteArray("1e-400") << 0.0;
    // The exponent has twenty digits and does not fit a 64-bit integer, yet the result must still
    // be zero. Too small is not a fault, unlike too big.
    QTest::newRow("far too small") << QByteArray("-1e-99999999999999999999") << 0.0;
    QTest::newRow("negative zero") << QByteArray("-0") << 0.0;
    // clang-format on
}

void NumberRulesTest::toNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);

    const Checked<double> number = vantor::toNumber(view(text));
    // QVERIFY leaves the test when it fails, so the value is read below only when there is one.
    QVERIFY(number.ok());
    verifySameDouble(*number, value);
}

void NumberRulesTest::toNumberFaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<NumericFault>("fault");

    // Overflow means the text is a proper number with no double to hold it; NotANumber means it is
    // no number at all. OutcomeTest relies on the difference, as an overflowing field passes the
    // plain numeric check.
    QTest::newRow("too big") << QByteArray("1e400") << NumericFault::Overflow;
    QTest::newRow("too big negative") << QByteArray("-1e400") << NumericFault::Overflow;
    QTest::newRow("just past the largest") << QByteArray("1.8e308") << NumericFault::Overflow;
    // Only the last digit puts this above the print of the largest double, so that print is the
    // last value accepted.
    QTest::newRow("just past the largest's print") << QByteArray("1.7976931348623200001e308") << NumericFault::Overflow;
    QTest::newRow("next 15-digit text above it") << QByteArray("1.79769313486233E+308") << NumericFault::Overflow;
    QTest::newRow("ten times the largest's print") << QByteArray("1.79769313486232E+309") << NumericFault::Overflow;
    // Without any exponent, the digit count alone makes this about 1e400.
    QTest::newRow("400-digit integer") << QByteArray(400, '9') << NumericFault::Overflow;
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999") << NumericFault::Overflow;
    QTest::newRow("letters") << QByteArray("abc") << NumericFault::NotANumber;
    QTest::newRow("empty") << QByteArray("") << NumericFault::NotANumber;
    QTest::newRow("percent") << QByteArray("50%") << NumericFault::NotANumber;
}

void NumberRulesTest::toNumberFaults()
{
    QFETCH(QByteArray, text);
    QFETCH(NumericFault, fault);

    const Checked<double> number = vantor::toNumber(view(text));
    QVERIFY(!number.ok());
    QCOMPARE(number.fault(), fault);
}

void NumberRulesTest::floorNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("floor");

    QTest::newRow("positive") << 2.9 << 2.0;
    // Floor goes towards negative infinity, where cutting off the fraction would give -2.
    QTest::newRow("negative half") << -2.5 << -3.0;
    QTest::newRow("negative small") << -0.1 << -1.0;
    QTest::newRow("whole") << 7.0 << 7.0;
}

void NumberRulesTest::floorNumber()
{
    QFETCH(double, value);
    QFETCH(double, floor);

    verifySameDouble(vantor::floorNumber(value), floor);
}

void NumberRulesTest::roundInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    // Where fits is false, the 0 that follows only fills the column; the test then checks the
    // fault instead.
    QTest::addColumn<int>("rounded");

    QTest::newRow("half to even 0") << 0.5 << true << 0;
    QTest::newRow("half to even 2 from 1.5") << 1.5 << true << 2;
    QTest::newRow("half to even 2 from 2.5") << 2.5 << true << 2;
    QTest::newRow("negative half to even") << -2.5 << true << -2;
    QTest::newRow("negative half up to even") << -1.5 << true << -2;
    QTest::newRow("negative half to zero") << -0.5 << true << 0;
    QTest::newRow("half to even 76") << 76.5 << true << 76;
    // Adding 0.5 and flooring would wrongly give 1 here.
    QTest::newRow("just below half") << 0.49999999999999994 << true << 0;
    // The next double above 2.5, so it is no longer a tie and goes up to 3.
    QTest::newRow("above half") << 2.5000000000000004 << true << 3;
    QTest::newRow("below half negative") << -2.4 << true << -2;
    QTest::newRow("largest") << 32767.4 << true << 32767;
    QTest::newRow("half below largest") << 32766.5 << true << 32766;
    // The range is judged after rounding. The tie goes to the even 32768, which is too big, while
    // -32768.5 goes to the even -32768, which just fits. A check on the unrounded value would
    // refuse that second one.
    QTest::newRow("half above largest") << 32767.5 << false << 0;
    QTest::newRow("half below smallest") << -32768.5 << true << -32768;
    QTest::newRow("past smallest") << -32768.6 << false << 0;
    QTest::newRow("far out") << 1e300 << false << 0;
    QTest::newRow("infinity") << infinity << false << 0;
    QTest::newRow("negative infinity") << -infinity << false << 0;
    // Every ordered comparison with NaN is false, so a test of the form "below the minimum or
    // above the maximum" would let it through. It must end as OutOfRange.
    QTest::newRow("nan") << notANumber << false << 0;
}

void NumberRulesTest::roundInt16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, rounded);

    const Checked<std::int16_t> result = vantor::roundInt16(value);
    QCOMPARE(result.ok(), fits);
    if (fits)
        QCOMPARE(int(*result), rounded);
    else
        QCOMPARE(result.fault(), NumericFault::OutOfRange);
}

void NumberRulesTest::roundInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("rounded");

    QTest::newRow("half to even") << 2.5 << true << qint64(2);
    // 40000 does not fit 16 bits, so this row fails if the 16-bit limits are used by mistake.
    QTest::newRow("beyond 16 bits") << 40000.5 << true << qint64(40000);
    QTest::newRow("largest") << 2147483647.4 << true << qint64(2147483647);
    QTest::newRow("half below largest") << 2147483646.5 << true << qint64(2147483646);
    // The same tie rule as for 16 bits: the even neighbour is 2147483648, one past the top, while
    // the half below the smallest value rounds back into range.
    QTest::newRow("half above largest") << 2147483647.5 << false << qint64(0);
    QTest::newRow("half below smallest") << -2147483648.5 << true << qint64(-2147483648LL);
    QTest::newRow("past smallest") << -2147483649.0 << false << qint64(0);
    QTest::newRow("nan") << notANumber << false << qint64(0);
    QTest::newRow("infinity") << infinity << false << qint64(0);
}

void NumberRulesTest::roundInt32()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(qint64, rounded);

    const Checked<std::int32_t> result = vantor::roundInt32(value);
    QCOMPARE(result.ok(), fits);
    if (fits)
        QCOMPARE(qint64(*result), rounded);
    else
        QCOMPARE(result.fault(), NumericFault::OutOfRange);
}

void NumberRulesTest::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 2029.0 << "2029";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative whole") << -29.0 << "-29";
    QTest::newRow("minus one") << -1.0 << "-1";
    QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
    // The sum is 0.30000000000000004; at 15 significant digits the trailing 4 is gone and the
    // zeros before it are dropped.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("noise on a decimal") << 2348.8000000000006 << "2348.8";
    QTest::newRow("one decimal") << 2029.5 << "2029.5";
    QTest::newRow("zero") << 0.0 << "0";
    // Zero is printed without its sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative fraction") << -0.25 << "-0.25";
    QTest::newRow("smallest plain") << 0.0001 << "0.0001";
    // Leading zeros do not count towards the 15 digits, so the text has 18 decimals.
    QTest::newRow("plain rounded to 15") << 0.000123456789012345678 << "0.000123456789012346";
    // Below 0.0001 the text turns scientific, and the exponent is padded to at least two digits.
    QTest::newRow("largest scientific below") << 0.00001 << "1E-05";
    QTest::newRow("scientific below") << -1.5e-7 << "-1.5E-07";
    QTest::newRow("15 digits whole") << 123456789012345.0 << "123456789012345";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    QTest::newRow("15 digits with decimal") << 99999999999999.9 << "99999999999999.9";
    // Sixteen digits round up to 100000000000000, which has 15 digits and so stays plain.
    QTest::newRow("carry stays plain") << 99999999999999.99 << "100000000000000";
    // Here the carry gives 10^15, which needs 16 digits. The choice between plain and scientific
    // therefore has to be made after rounding, not on the raw value.
    QTest::newRow("carry goes scientific") << 999999999999999.9 << "1E+15";
    QTest::newRow("smallest scientific above") << 1e15 << "1E+15";
    QTest::newRow("16 digits") << 1234567890123456.0 << "1.23456789012346E+15";
    QTest::newRow("three-digit exponent") << 1e100 << "1E+100";
    QTest::newRow("large mantissa") << 1.5e300 << "1.5E+300";
    QTest::newRow("tiny") << 1e-300 << "1E-300";
    QTest::newRow("smallest double") << 4.9406564584124654e-324 << "4.94065645841247E-324";
    QTest::newRow("largest double") << largest << "1.79769313486232E+308";
    QTest::newRow("most negative double") << -largest << "-1.79769313486232E+308";
}

void NumberRulesTest::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    const Checked<std::string> result = vantor::numberToText(value);
    QVERIFY(result.ok());
    QCOMPARE(QString::fromStdString(*result), text);
    // What the program prints, it must read back: to a value that prints the same.
    const Checked<double> back = vantor::toNumber(*result);
    QVERIFY(back.ok());
    // The texts are compared, not the doubles, because 15 digits do not always lead back to the
    // same double: 0.333333333333333 is not 1.0 / 3. The rows for the largest doubles pass only
    // because toNumber accepts their slightly larger print.
    QCOMPARE(QString::fromStdString(*vantor::numberToText(*back)), text);
}

void NumberRulesTest::formatNumber_data()
{
    QTest::addColumn<double>("value");
    // Serves both Grouped and GroupedMillions, which must print the same text for each row.
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("upToTwoDecimals");
    QTest::addColumn<QString>("twoDecimals");

    // clang-format off
    QTest::newRow("zero") << 0.0 << "" << "." << ".00";
    QTest::newRow("below half") << 0.4 << "" << ".4" << ".40";
    QTest::newRow("half") << 0.5 << "1" << ".5" << ".50";
    // Halves go away from zero here, giving 3, whereas roundInt16 turns the same 2.5 into 2.
    QTest::newRow("two and a half") << 2.5 << "3" << "2.5" << "2.50";
    // The up-to-two-decimals pattern keeps its point even when no decimals follow.
    QTest::newRow("thousands") << 1234.0 << "1,234" << "1,234." << "1,234.00";
    QTest::newRow("three decimals") << 1234.567 << "1,235" << "1,234.57" << "1,234.57";
    QTest::newRow("one decimal") << 2348.8 << "2,349" << "2,348.8" << "2,348.80";
    QTest::newRow("millions") << 1234567.0 << "1,234,567" << "1,234,567." << "1,234,567.00";
    QTest::newRow("negative") << -1234.5 << "-1,235" << "-1,234.5" << "-1,234.50";
    QTest::newRow("hundreds") << 123.0 << "123" << "123." << "123.00";
    QTest::newRow("rounds up") << 718.56 << "719" << "718.56" << "718.56";
    QTest::newRow("rounds up one decimal") << 334.8 << "335" << "334.8" << "334.80";
    QTest::newRow("rounds up two decimals") << 526.68 << "527" << "526.68" << "526.68";
    // Ties go away from zero on the decimal digits: 0.125 is exact in binary and a binary
    // half-to-even rounding would give .12; 2.675 and 1.005 lie just below the tie in binary.
    QTest::newRow("exact tie") << 0.125 << "" << ".13" << ".13";
    QTest::newRow("tie below in binary") << 2.675 << "3" << "2.68" << "2.68";
    QTest::newRow("tie below in binary near 1") << 1.005 << "1" << "1.01" << "1.01";
    QTest::newRow("tie near 0.3") << 0.285 << "" << ".29" << ".29";
    QTest::newRow("negative tie") << -0.5 << "-1" << "-.5" << "-.50";
    QTest::newRow("negative decimal tie") << -2.675 << "-3" << "-2.68" << "-2.68";
    QTest::newRow("carry adds a group") << 999.5 << "1,000" << "999.5" << "999.50";
    // The decimals 99.5 round to 100 hundredths, so the carry crosses the point and creates a
    // whole digit that was not there before.
    QTest::newRow("carry into integer") << 0.995 << "1" << "1." << "1.00";
    QTest::newRow("carry through groups") << 999999.995 << "1,000,000" << "1,000,000." << "1,000,000.00";
    QTest::newRow("rounds to zero") << 0.004 << "" << "." << ".00";
    QTest::newRow("tiny") << 1e-10 << "" << "." << ".00";
    QTest::newRow("negative rounds to zero") << -0.004 << "" << "." << ".00";
    // The minus depends on what is left after rounding: -0.3 is zero as a whole number and prints
    // nothing, but keeps its sign where decimals are shown.
    QTest::newRow("negative rounds to zero whole only") << -0.3 << "" << "-.3" << "-.30";
    QTest::newRow("negative zero") << -0.0 << "" << "." << ".00";
    QTest::newRow("beyond 15 digits")
        << 1e20 << "100,000,000,000,000,000,000" << "100,000,000,000,000,000,000."
        << "100,000,000,000,000,000,000.00";
    // The digits after the fifteenth, 678901, round the 5 before them up to 6, and six zeros fill
    // their places.
    QTest::newRow("15 significant then zeros")
        << -123456789012345678901.0 << "-123,456,789,012,346,000,000"
        << "-123,456,789,012,346,000,000." << "-123,456,789,012,346,000,000.00";
    // clang-format on
}

void NumberRulesTest::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, grouped);
    QFETCH(QString, upToTwoDecimals);
    QFETCH(QString, twoDecimals);

    const std::pair<Pattern, QString> expectations[] = {
        {Pattern::Grouped, grouped},
        {Pattern::GroupedMillions, grouped},
        {Pattern::UpToTwoDecimals, upToTwoDecimals},
        {Pattern::TwoDecimals, twoDecimals},
    };
    // A failed check returns from the whole function, so the patterns after the first failing one
    // are not tried for that row.
    for (const auto &[pattern, text] : expectations) {
        const Checked<std::string> result = vantor::formatNumber(value, pattern);
        QVERIFY(result.ok());
        QCOMPARE(QString::fromStdString(*result), text);
    }
}

void NumberRulesTest::nonFiniteIsOverflow_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("infinity") << infinity;
    QTest::newRow("negative infinity") << -infinity;
    QTest::newRow("nan") << notANumber;
}

// NaN is reported as Overflow too, by both printing functions, so neither ever yields a text such
// as "inf" or "nan". The rounding functions answer the same inputs with OutOfRange.
void NumberRulesTest::nonFiniteIsOverflow()
{
    QFETCH(double, value);

    const Checked<std::string> text = vantor::numberToText(value);
    QVERIFY(!text.ok());
    QCOMPARE(text.fault(), NumericFault::Overflow);
    for (Pattern pattern : allPatterns) {
        const Checked<std::string> formatted = vantor::formatNumber(value, pattern);
        QVERIFY(!formatted.ok());
        QCOMPARE(formatted.fault(), NumericFault::Overflow);
    }
}

void NumberRulesTest::divide_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("quotient");

    QTest::newRow("plain") << 7.0 << 2.0 << 3.5;
    QTest::newRow("zero numerator") << 0.0 << 5.0 << 0.0;
    QTest::newRow("negative") << -1.0 << 4.0 << -0.25;
    // The true quotient, 1e-400, is below the smallest double and becomes 0 without a fault, as
    // when reading "1e-400".
    QTest::newRow("quotient too small") << 1e-300 << 1e100 << 0.0;
}

void NumberRulesTest::divide()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, quotient);

    const Checked<double> result = vantor::divide(a, b);
    QVERIFY(result.ok());
    verifySameDouble(*result, quotient);
}

void NumberRulesTest::divideFaults_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<NumericFault>("fault");

    QTest::newRow("by zero") << 1.0 << 0.0 << NumericFault::DivisionByZero;
    // The divisor has to be tested on its own: the division itself would give NaN, which would not
    // tell that the divisor was zero.
    QTest::newRow("zero by zero") << 0.0 << 0.0 << NumericFault::DivisionByZero;
    QTest::newRow("by negative zero") << -5.0 << -0.0 << NumericFault::DivisionByZero;
    // The quotient would be 1e318, past the largest double.
    QTest::newRow("quotient too big") << 1e308 << 1e-10 << NumericFault::Overflow;
    QTest::newRow("quotient too big negative") << -1e308 << 1e-10 << NumericFault::Overflow;
    // Both operands pass a zero check, but the quotient is still infinite, so the result has to be
    // tested as well.
    QTest::newRow("infinity divided") << infinity << 2.0 << NumericFault::Overflow;
}

void NumberRulesTest::divideFaults()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(NumericFault, fault);

    const Checked<double> result = vantor::divide(a, b);
    QVERIFY(!result.ok());
    QCOMPARE(result.fault(), fault);
}

// Runs the tests without creating an application object; nothing here needs an event loop.
QTEST_APPLESS_MAIN(NumberRulesTest)

#include "number_rules_test.moc"
