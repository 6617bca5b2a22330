// Reading a calculation's fields in order, joining result lines, and the message box's copy.
#include "common/message_text.h"
#include "common/number_rules.h"
#include "common/outcome.h"

#include <QTest>

#include <array>
#include <limits>

using namespace vantor;

// The order of checks decides which message a player sees, so most tests here give several bad
// fields at once and ask which one is reported. An empty return from the reading functions means
// success; otherwise it holds the outcome to show.
class OutcomeTest : public QObject {
    Q_OBJECT
private slots:
    void fieldsAreTestedBeforeAnyIsConverted();
    void eachRuleJudgesItsField_data();
    void eachRuleJudgesItsField();
    void theFirstFailingCheckInOrderIsReported();
    void boxesAreCheckedByTheirPlace();
    void resultLinesJoinWithCrLf();
    void copiedMessageBoxLayout();
};

void OutcomeTest::fieldsAreTestedBeforeAnyIsConverted()
{
    // An overflowing first field must not hide the second field's own message.
    const std::array<FieldCheck, 3> fields = {{{"1e400", "first"}, {"x", "second"}, {"y", "third"}}};
    // "1e400" is numeric in form and passes the first round of tests, so "x" is the first field to
    // fail. Converting each field right after its test would report the overflow instead.
    std::array<double, 3> values{};
    auto failure = readFields(fields, values);
    QVERIFY(failure && !failure->hasResult());
    QCOMPARE(failure->shownMessage(), (Message{"second", MessageKind::Error}));

    const std::array<FieldCheck, 2> overflowing = {{{"1", "first"}, {"1e400", "second"}}};
    std::array<double, 2> two{};
    failure = readFields(overflowing, two);
    QVERIFY(failure);
    // Once all fields have passed their tests, a conversion that overflows gives the general fault
    // message, not the field's own "second".
    QCOMPARE(failure->shownMessage().text, std::string(kNumericFaultMessage));

    const std::array<FieldCheck, 2> good = {{{" 1,500 ", "first"}, {"(2)", "second"}}};
    QVERIFY(!readFields(good, two));
    QCOMPARE(two[0], 1500.0);
    QCOMPARE(two[1], -2.0);
}

void OutcomeTest::boxesAreCheckedByTheirPlace()
{
    // The checks carry no text; each is paired with the text at the same index. Only the second
    // names a rule, and "-2" breaks it before the "x" in the third box is reached.
    const std::array<BoxCheck, 3> checks = {{{"first"}, {"second", FieldRule::NotNumericOrNegative}, {"third"}}};
    std::array<double, 3> values{};
    const std::array<std::string_view, 3> texts = {"1", "-2", "x"};
    auto failure = readBoxes(checks, texts, values);
    QVERIFY(failure && !failure->hasResult());
    QCOMPARE(failure->shownMessage(), (Message{"second", MessageKind::Error}));

    // A box the texts stop short of is empty; a text beyond the last box is not read.
    const std::array<std::string_view, 2> short_ = {"1", "2"};
    QCOMPARE(readBoxes(checks, short_, values)->shownMessage().text, std::string("third"));
    const std::array<std::string_view, 4> long_ = {"1", "2,000", "3", "x"};
    QVERIFY(!readBoxes(checks, long_, values));
    QCOMPARE(values, (std::array<double, 3>{1, 2000, 3}));
}

void OutcomeTest::eachRuleJudgesItsField_data()
{
    // The rule travels through the table as an int and is cast back to FieldRule in the test.
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fails");

    const auto row = [](const char *name, FieldRule rule, const char *text, bool fails) {
        QTest::newRow(name) << static_cast<int>(rule) << QString::fromUtf8(text) << fails;
    };
    using R = FieldRule;
    row("numeric: letters", R::NotNumeric, "abc", true);
    row("numeric: empty", R::NotNumeric, "", true);
    row("numeric: negative passes", R::NotNumeric, "-5", false);
    // This rule asks only about the form of the text; whether the value fits a double is left to
    // the conversion.
    row("numeric: overflow passes", R::NotNumeric, "1e400", false);
    row("not negative: -5", R::NotNumericOrNegative, "-5", true);
    row("not negative: trailing sign", R::NotNumericOrNegative, "5-", true);
    row("not negative: zero passes", R::NotNumericOrNegative, "0", false);
    // Judged by value, not by the presence of a minus: -0 is not below zero.
    row("not negative: minus zero passes", R::NotNumericOrNegative, "-0", false);
    row("not negative: letters", R::NotNumericOrNegative, "abc", true);
    row("positive: zero", R::NotNumericOrNotPositive, "0", true);
    row("positive: -1", R::NotNumericOrNotPositive, "-1", true);
    row("positive: small passes", R::NotNumericOrNotPositive, "0.001", false);
    row("positive: letters", R::NotNumericOrNotPositive, "x", true);
    // Rounded as a 16-bit whole number is, a half going to the even neighbour.
    row("16-bit: top passes", R::NotNumericOrBeyondInt16, "32767.4", false);
    row("16-bit: a half above the top", R::NotNumericOrBeyondInt16, "32767.5", true);
    row("16-bit: bottom half rounds in", R::NotNumericOrBeyondInt16, "-32768.5", false);
    row("16-bit: below the bottom", R::NotNumericOrBeyondInt16, "-32768.6", true);
    row("16-bit: overflow", R::NotNumericOrBeyondInt16, "1e400", true);
    row("16-bit: letters", R::NotNumericOrBeyondInt16, "abc", true);
    row("negative: -0.2", R::Negative, "-0.2", true);
    // There is no double for this text, but it must still count as negative, so an overflow may
    // not simply be skipped by this rule.
    row("negative: -1e400", R::Negative, "-1e400", true);
    // Negative, Zero and AboveLimit let text through that is no number; a separate numeric check
    // has to catch it, with its own message.
    row("negative: letters pass", R::Negative, "abc", false);
    row("negative: zero passes", R::Negative, "0", false);
    row("zero: 0.0", R::Zero, "0.0", true);
    // The commas are skipped, which leaves 0.
    row("zero: 0 with commas", R::Zero, ",0,", true);
    row("zero: letters pass", R::Zero, "abc", false);
    row("zero: tiny passes", R::Zero, "0.0001", false);
    row("limit: itself passes", R::AboveLimit, "1000000", false);
    row("limit: a half above", R::AboveLimit, "1000000.5", true);
    row("limit: overflow", R::AboveLimit, "1e400", true);
    row("limit: letters pass", R::AboveLimit, "abc", false);
}

void OutcomeTest::eachRuleJudgesItsField()
{
    QFETCH(int, rule);
    QFETCH(QString, text);
    QFETCH(bool, fails);
    const std::string utf8 = text.toStdString();
    // Every rule is handed the limit of 1,000,000, but only AboveLimit uses it: "1e400" still
    // passes under NotNumeric.
    const std::array<FieldCheck, 1> checks = {{{utf8, "failed", static_cast<FieldRule>(rule), 1'000'000}}};
    const auto failure = firstFailedCheck(checks);
    QCOMPARE(failure.has_value(), fails);
    if (failure)
        QCOMPARE(failure->shownMessage(), (Message{"failed", MessageKind::Error}));
}

void OutcomeTest::theFirstFailingCheckInOrderIsReported()
{
    // One field checked twice at different places: its range check comes after another field's
    // numeric check, so the other field is reported first.
    const std::string window = "-3";
    const std::string attack = "x";
    // The first check passes because -3 is not above 1,000,000, so "x" is reported although the
    // window is also negative. Entries without a rule get the plain numeric check.
    const std::array<FieldCheck, 4> checks = {{
        {window, "too long", FieldRule::AboveLimit, 1'000'000},
        {attack, "attack not numeric"},
        {window, "window not numeric"},
        {window, "window negative", FieldRule::Negative},
    }};
    auto failure = firstFailedCheck(checks);
    QVERIFY(failure);
    QCOMPARE(failure->shownMessage().text, std::string("attack not numeric"));
    // Leaves only the last two checks: -3 is numeric, so the negative check is the one that fails.
    failure = firstFailedCheck(std::span(checks).subspan(2));
    QVERIFY(failure);
    QCOMPARE(failure->shownMessage().text, std::string("window negative"));
}

void OutcomeTest::resultLinesJoinWithCrLf()
{
    // An empty label with an empty value still takes its place as a blank line. The separator
    // stands between lines only, so nothing follows the last one.
    const Outcome joined
        = joinResultLines({{"a : ", std::string("1")}, {"", std::string("")}, {"c : ", std::string("")}});
    QVERIFY(joined.hasResult());
    QCOMPARE(joined.resultText(), std::string("a : 1\r\n\r\nc : "));

    // One faulted value replaces the whole result with the general message; the good line "a : 1"
    // is not shown.
    const Outcome faulted
        = joinResultLines({{"a : ", std::string("1")},
                           {"b : ", formatNumber(std::numeric_limits<double>::infinity(), Pattern::Grouped)}});
    QVERIFY(!faulted.hasResult());
    QCOMPARE(faulted.shownMessage(), (Message{std::string(kNumericFaultMessage), MessageKind::Error}));
}

void OutcomeTest::copiedMessageBoxLayout()
{
    // The button label is followed by three spaces, the line breaks inside the message are kept,
    // and every line ends with CR LF, including the last rule.
    QCOMPARE(messageBoxCopyText("Vantor", "line one\r\nline two", {"확인"}),
             std::string("---------------------------\r\n"
                         "Vantor\r\n"
                         "---------------------------\r\n"
                         "line one\r\nline two\r\n"
                         "---------------------------\r\n"
                         "확인   \r\n"
                         "---------------------------\r\n"));
}

QTEST_APPLESS_MAIN(OutcomeTest)
#include "outcome_test.moc"
