// Reading a calculation's fields in order, joining result lines, and the message box's copy.
#include "common/message_text.h"
#include "common/number_rules.h"
#include "common/outcome.h"

#include <QTest>

#include <array>
#include <limits>

using namespace vantor;

class OutcomeTest : public QObject {
    Q_OBJECT
private slots:
    void fieldsAreTestedBeforeAnyIsConverted();
    void resultLinesJoinWithCrLf();
    void copiedMessageBoxLayout();
};

void OutcomeTest::fieldsAreTestedBeforeAnyIsConverted()
{
    // An overflowing first field must not hide the second field's own message.
    const std::array<NumericField, 3> fields = {{{"1e400", "first"}, {"x", "second"}, {"y", "third"}}};
    std::array<double, 3> values{};
    auto failure = readFields(fields, values);
    QVERIFY(failure && !failure->hasResult());
    QCOMPARE(failure->shownMessage(), (Message{"second", MessageKind::Error}));

    const std::array<NumericField, 2> overflowing = {{{"1", "first"}, {"1e400", "second"}}};
    std::array<double, 2> two{};
    failure = readFields(overflowing, two);
    QVERIFY(failure);
    QCOMPARE(failure->shownMessage().text, std::string(kNumericFaultMessage));

    const std::array<NumericField, 2> good = {{{" 1,500 ", "first"}, {"(2)", "second"}}};
    QVERIFY(!readFields(good, two));
    QCOMPARE(two[0], 1500.0);
    QCOMPARE(two[1], -2.0);
}

void OutcomeTest::resultLinesJoinWithCrLf()
{
    const Outcome joined = joinResultLines({{"a : ", std::string("1")}, {"", std::string("")}, {"c : ", std::string("")}});
    QVERIFY(joined.hasResult());
    QCOMPARE(joined.resultText(), std::string("a : 1\r\n\r\nc : "));

    const Outcome faulted = joinResultLines({{"a : ", std::string("1")}, {"b : ", formatNumber(std::numeric_limits<double>::infinity(), Pattern::Grouped)}});
    QVERIFY(!faulted.hasResult());
    QCOMPARE(faulted.shownMessage(), (Message{std::string(kNumericFaultMessage), MessageKind::Error}));
}

void OutcomeTest::copiedMessageBoxLayout()
{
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
