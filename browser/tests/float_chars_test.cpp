// The browser build's double conversions against the standard library's own, here, where it has
// them: the same text written, the same double read, the same faults, for the suite's edge
// values and for hundreds of thousands of random ones.
#include "browser/float_chars.h"

#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace fc = vantor::float_chars;

namespace {

using Limits = std::numeric_limits<double>;

// The doubles where conversions go wrong if they do: zeros, the ends of the range, the subnormals,
// powers of two and of ten and their neighbours, halves that tie, long integers.
std::vector<double> edgeValues()
{
    // Three of these tie at precision 14, which keeps 15 significant digits: 1000000000000005
    // stays at the even 1.00000000000000e+15, 1000000000000015 goes up to 1.00000000000002e+15,
    // and 999999999999999.5 carries through its nines to 1.00000000000000e+15.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  Limits::max(),
                                  -Limits::max(),
                                  Limits::min(),
                                  Limits::denorm_min(),
                                  -Limits::denorm_min(),
                                  Limits::epsilon(),
                                  0.1,
                                  0.2,
                                  0.3,
                                  1.0 / 3,
                                  2.0 / 3,
                                  5e-324,
                                  1e-310,
                                  2.2250738585072009e-308,
                                  1e15,
                                  1e16,
                                  1e21,
                                  1e22,
                                  1e23,
                                  123456789012345678.0,
                                  1000000000000005.0,
                                  1000000000000015.0,
                                  999999999999999.5,
                                  9007199254740993.0,
                                  0.000123456789012345,
                                  1.7976931348623157e308,
                                  4.35,
                                  2.675,
                                  1.005,
                                  5.9999999999999964,
                                  12.100000000000001};
    // The gap below a power of two is half the gap above, the case toShortest tries the next
    // decimal up for. 2^-44 is 5.68434188608080148...e-14: the nearest 16 digits, ending in 801,
    // read back as the double below, while those ending in 802 read back as 2^-44. The first step,
    // 2^-1074, is the smallest subnormal, whose lower neighbour is zero.
    for (int e = -1074; e <= 1023; ++e) {
        const double power = std::ldexp(1.0, e);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, Limits::infinity())});
    }
    // Read by strtod, since a computed pow(10, e) need not be the double nearest to the power.
    // 1e-323 is a subnormal two steps above zero, and the upper neighbour of 1e308 is still
    // finite.
    for (int e = -323; e <= 308; ++e) {
        const double power = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, Limits::infinity())});
    }
    // Dividing by 8 is exact, so the ties are real ones: at precision 1, 0.125 becomes 1.2e-01 and
    // 0.375 becomes 3.8e-01, both to the even digit.
    for (std::int64_t i = 1; i < 2000; ++i)
        values.push_back(static_cast<double>(i) / 8);  // exact halves, quarters and eighths
    return values;
}

// Random doubles over every exponent: their bits drawn uniformly, infinities and NaNs left out.
std::vector<double> randomValues(std::size_t count, std::uint64_t seed)
{
    // The seed is fixed, so a failing value comes up again on the next run.
    std::mt19937_64 random(seed);
    std::vector<double> values;
    // Counts the values kept, not those drawn: about one pattern in 2048 has the exponent of an
    // infinity or NaN and is drawn again.
    while (values.size() < count) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    return values;
}

// Turns a result into text so that one string comparison covers both outcomes: the characters
// written, or the error code.
QString written(std::to_chars_result result, const char *buffer)
{
    if (result.ec != std::errc())
        return QStringLiteral("<error %1>").arg(static_cast<int>(result.ec));
    // The length comes from ptr because to_chars writes no terminating zero.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

void compareScientific(double value, int precision)
{
    // Room for the longest request, precision 1000: a sign, a digit, the point, 1000 digits and an
    // exponent such as e-324 make 1008 characters.
    char expected[1100];
    char actual[1100];
    const QString want = written(
        std::to_chars(expected, expected + sizeof expected, value, std::chars_format::scientific, precision), expected);
    const QString got = written(fc::toScientific(actual, actual + sizeof actual, value, precision), actual);
    // QFAIL returns from this helper alone, so the caller's loop goes on and later mismatches are
    // reported too.
    if (got != want)
        QFAIL(qPrintable(QStringLiteral("%1 to %2 digits: %3, expected %4")
                             .arg(QString::number(value, 'g', 17))
                             .arg(precision)
                             .arg(got, want)));
}

void compareShortest(double value)
{
    // The shortest form is no longer than its scientific one, at most 24 characters: sign, 17
    // digits, point and a five-character exponent.
    char expected[64];
    char actual[64];
    const QString want = written(std::to_chars(expected, expected + sizeof expected, value), expected);
    const QString got = written(fc::toShortest(actual, actual + sizeof actual, value), actual);
    if (got != want)
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(QString::number(value, 'g', 17), got, want)));
}

void compareRead(const std::string &text)
{
    // Both start from the same number, so a reader that writes to its value where the other leaves
    // it untouched shows up as a difference.
    double expected = -1.5;
    double actual = -1.5;
    const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
    const auto got = fc::fromChars(text.data(), text.data() + text.size(), actual);
    // Bits are compared rather than values because -0.0 == 0.0 would hide a lost sign. The end
    // pointers must agree too: they say how much of the text was taken.
    const bool same = want.ec == got.ec && want.ptr == got.ptr
        && std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual);
    if (!same)
        QFAIL(qPrintable(QStringLiteral("\"%1\": %2 (fault %3, %4 characters), expected %5 (fault %6, %7 characters)")
                             .arg(QString::fromStdString(text), QString::number(actual, 'g', 17))
                             .arg(static_cast<int>(got.ec))
                             .arg(got.ptr - text.data())
                             .arg(QString::number(expected, 'g', 17))
                             .arg(static_cast<int>(want.ec))
                             .arg(want.ptr - text.data())));
}

// Decimal texts of every shape from_chars takes or stops in: digit runs with leading zeros, a
// point anywhere or none, exponents far beyond the range, a sign, and a tail it must stop at.
std::string randomText(std::mt19937_64 &random)
{
    auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<std::uint64_t>(below)); };
    std::string text;
    if (pick(3) == 0)
        text += '-';
    // Mostly 1 to 18 digits, in a quarter of the texts up to 40, well past the 17 that tell
    // doubles apart.
    const int length = 1 + pick(pick(4) == 0 ? 40 : 18);
    // From -1 to length: -1 puts in no point, 0 puts it before the first digit, and length puts it
    // after the last, which the loop doesn't reach. Three digits give "ddd", ".ddd", "d.dd",
    // "dd.d" or "ddd.".
    const int point = pick(length + 2) - 1;
    for (int i = 0; i < length; ++i) {
        if (i == point)
            text += '.';
        // Zeros are made more frequent, for leading zeros and for runs of them inside the number.
        text += static_cast<char>('0' + (pick(4) == 0 ? 0 : pick(10)));
    }
    if (point == length)
        text += '.';
    if (pick(2) == 0) {
        text += pick(2) == 0 ? 'e' : 'E';
        const int sign = pick(3);
        if (sign == 1)
            text += '-';
        if (sign == 2)
            text += '+';
        // Below 420 the exponents fall on both sides of the double's limits, near 308 and -324;
        // the larger ones lie far outside.
        const int magnitude = pick(4) == 0 ? pick(100000) : pick(420);
        // One exponent in twenty gets no digits, as in "1e-": the number then ends before the "e".
        if (pick(20) != 0)
            text += std::to_string(magnitude);
    }
    // pick(9) below must match the number of entries here. The three empty ones leave a third of
    // the texts without a tail.
    static const char *tails[] = {"", "", "", "x", ".", "e", "-", " 1", ",5"};
    text += tails[pick(9)];
    return text;
}

}  // namespace

// Qt Test runs each private slot as a test of its own; the slots share no state.
class FloatCharsTest : public QObject {
    Q_OBJECT

private slots:
    void scientificAsTheLibraryWrites();
    void shortestAsTheLibraryWrites();
    void readsAsTheLibraryReads();
    void smallBuffersAreRefused();
};

void FloatCharsTest::scientificAsTheLibraryWrites()
{
    // 14 is what the number rules ask for; the others around it and at the ends.
    for (double value : edgeValues()) {
        // Precision counts the digits after the point, so 14 means 15 significant digits.
        for (int precision : {0, 1, 13, 14, 15, 16, 20})
            compareScientific(value, precision);
    }
    for (double value : randomValues(300000, 1))
        compareScientific(value, 14);
    std::mt19937_64 random(2);
    // Precisions 0 to 24, drawn from a generator separate from the one for the values.
    for (double value : randomValues(20000, 3))
        compareScientific(value, static_cast<int>(random() % 25));
    for (double value : {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), -Limits::quiet_NaN()})
        compareScientific(value, 14);
    // Every digit of the longest exact values, and zeros past them.
    for (double value : {Limits::denorm_min(), Limits::min(), Limits::max(), 0.1, -1.0 / 3})
        compareScientific(value, 1000);
}

void FloatCharsTest::shortestAsTheLibraryWrites()
{
    for (double value : edgeValues()) {
        compareShortest(value);
        compareShortest(-value);
    }
    for (double value : randomValues(100000, 4))
        compareShortest(value);
    // Short decimals, as the stat sheets' sums are: where fixed and scientific notation compete.
    std::mt19937_64 random(5);
    for (int i = 0; i < 100000; ++i) {
        // The boundary shows with a single digit: 0.001 and 1e-03 are equally long, so fixed wins,
        // while 0.0001 is longer than 1e-04 and gives way to it.
        const auto digits = static_cast<double>(random() % 100000);
        compareShortest(digits * std::pow(10.0, static_cast<int>(random() % 50) - 25));
    }
    for (double value : {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), -Limits::quiet_NaN()})
        compareShortest(value);
}

void FloatCharsTest::readsAsTheLibraryReads()
{
    // The number rules hand over one digit, the point, the other digits and the exponent.
    for (double value : edgeValues()) {
        char buffer[64];
        // The library writes the text, so this test of reading doesn't depend on toScientific.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 20).ptr;
        compareRead(std::string(buffer, end));
    }
    // Several stand just either side of a limit. Half the smallest subnormal is
    // 2.47032822920623272...e-324, so the text ending in 327 rounds to zero and is out of range,
    // while 328 gives the subnormal. At the top, 1.7976931348623158e308 still rounds to the
    // largest double and 1.7976931348623159e308 does not. Zero with a huge exponent stays zero,
    // without a fault.
    for (const char *text : {"0",
                             "-0",
                             "0.0e999999",
                             "1e-400",
                             "2.4703282292062327e-324",
                             "2.4703282292062328e-324",
                             "4.9e-324",
                             "1.7976931348623157e308",
                             "1.7976931348623158e308",
                             "1.7976931348623159e308",
                             "1e309",
                             "-1e309",
                             "1.e5",
                             ".5",
                             "5.",
                             "-.5e-3",
                             ".",
                             "-",
                             "e5",
                             "1e",
                             "1e+",
                             "1e-",
                             "x",
                             "",
                             "1..2",
                             "00000000000000000000001.5",
                             "1000000000000000000000000000000000000000000000000000000000001e-60",
                             "1e99999999999999999999",
                             "1e-99999999999999999999"})
        compareRead(text);
    // One generator runs through the whole loop, so each text continues its sequence.
    std::mt19937_64 random(6);
    for (int i = 0; i < 300000; ++i)
        compareRead(randomText(random));
}

void FloatCharsTest::smallBuffersAreRefused()
{
    char buffer[8];
    QCOMPARE(fc::toScientific(buffer, buffer + sizeof buffer, 1.5, 14).ec, std::errc::value_too_large);
    // "12345" needs exactly five characters; put refuses only text longer than the room, and no
    // place is kept for a terminator.
    QCOMPARE(fc::toShortest(buffer, buffer + 4, 12345.0).ec, std::errc::value_too_large);
    QCOMPARE(fc::toShortest(buffer, buffer + 5, 12345.0).ptr, buffer + 5);
}

// The conversions need no application object, so none is made. The moc file is included below
// because the Q_OBJECT class is defined in this source.
QTEST_APPLESS_MAIN(FloatCharsTest)
#include "float_chars_test.moc"
