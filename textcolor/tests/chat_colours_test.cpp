// Checks the 78 chat colours as the game numbers them and the three checks of a colour number.
#include "common/qt_text.h"
#include "textcolor/chat_colours.h"
#include "textcolor/tests/colour_number_cases.h"

#include <QStringList>
#include <QTest>

#include <string>

using namespace vantor;

namespace {

// "red,green,blue", readable when a comparison fails.
QString shown(const Rgb &colour)
{
    // Each arg() fills the lowest-numbered marker still left, so red, green and blue land in that
    // order.
    return QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue);
}

// Runs the same call as the window's show button, but without a window. The colour table is built
// anew for each call, so no row depends on an earlier one.
TextPreview preview(const QString &text, const QString &colourNumber)
{
    // previewText takes string views, so both UTF-8 copies need names that live until it returns.
    // The result holds its own copy of the text and may outlive them.
    const std::string shown = text.toStdString();
    const std::string number = colourNumber.toStdString();
    return previewText(chatColourTable(), shown, number);
}

}  // namespace

// Qt Test calls each _data function first and then runs the slot of the same name once per row. A
// failed check leaves only the current row, and the row's name tells which case it was.
class ChatColoursTest : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void colourNumbers_data();
    void colourNumbers();
    void textIsShownUnchanged_data();
    void textIsShownUnchanged();
    void refused_data();
    void refused();
};

// The expected colours are written out here as decimal numbers and not taken from
// kChatColourTexts, so a changed digit in that table shows up as a failed row.
void ChatColoursTest::entries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("colour");

    // The game's colour list, runs of repeated entries as ranges; every entry gets its row. The
    // lowest byte of each colour text is red: "&H3303FF" is 255, 3, 51.
    // clang-format off
    const struct {
        int first;
        int last;
        const char *colour;
    } runs[] = {
        {0, 0, "255,3,51"},       {1, 1, "255,255,122"},   {2, 2, "55,255,255"},    {3, 3, "33,208,0"},
        {4, 4, "255,141,81"},     {5, 5, "138,149,238"},   {6, 6, "85,255,171"},    {7, 7, "214,118,255"},
        {8, 8, "139,136,225"},    {9, 9, "255,130,205"},   {10, 10, "68,140,255"},  {11, 20, "0,0,0"},
        {21, 21, "131,132,134"},  {22, 22, "175,176,178"}, {23, 30, "0,0,0"},       {31, 31, "251,255,255"},
        {32, 32, "215,255,166"},  {33, 33, "255,178,0"},   {34, 34, "255,255,0"},   {35, 35, "129,193,241"},
        {36, 36, "72,187,218"},   {37, 37, "9,251,255"},   {38, 38, "0,144,252"},   {39, 39, "0,200,237"},
        {40, 40, "255,194,0"},    {41, 41, "255,86,88"},   {42, 42, "254,225,193"}, {43, 46, "0,0,0"},
        {47, 47, "253,171,0"},    {48, 48, "255,3,51"},    {49, 49, "251,255,255"}, {50, 50, "232,51,96"},
        {51, 77, "251,255,255"},
    };
    // clang-format on
    int next = 0;
    // next is the entry the coming run must start with: after {11, 20} it is 21, which {21, 21}
    // meets. A gap or an overlap between runs stops the test before entries are checked against
    // the wrong colour.
    for (const auto &run : runs) {
        QCOMPARE(run.first, next);  // the runs cover 0 to 77 without a gap
        for (int entry = run.first; entry <= run.last; ++entry)
            QTest::addRow("%d", entry) << entry << QString::fromLatin1(run.colour);
        next = run.last + 1;
    }
    // Catches a list that ends too early, which the check inside the loop cannot see: the last
    // run, {51, 77}, leaves next at 78.
    QCOMPARE(next, static_cast<int>(kChatColourCount));
}

void ChatColoursTest::entries()
{
    QFETCH(int, entry);
    QFETCH(QString, colour);

    const ChatColours table = chatColourTable();
    // Compared as text so that a failure prints both colours.
    QCOMPARE(shown(table[static_cast<std::size_t>(entry)]), colour);
    // The table keeps the game's own colour texts.
    QVERIFY(kChatColourTexts[static_cast<std::size_t>(entry)].starts_with("&H"));
    // "&H" and six digits make eight characters. colourOfText masks off everything above the third
    // byte, so the colour comparison alone could miss an extra leading digit.
    QCOMPARE(kChatColourTexts[static_cast<std::size_t>(entry)].size(), std::size_t{8});
}

// Numbers that pass all three checks, with the entry each one is rounded to. The checks see the
// number as typed, and rounding comes after them.
void ChatColoursTest::colourNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("entry");

    QTest::newRow("0") << "0" << 0;
    QTest::newRow("77 itself passes") << "77" << 77;
    // A half goes to the even neighbour, so 0.5 goes down while 1.5 goes up to 2. Rounding halves
    // up would give entry 1 here and 77 for 76.5.
    QTest::newRow("0.5 goes to the even 0") << "0.5" << 0;
    QTest::newRow("1.5 goes to the even 2") << "1.5" << 2;
    QTest::newRow("76.5 goes to the even 76") << "76.5" << 76;
    // 76.6 is still below the limit of 77 when it is checked, so it may round up to the last
    // entry.
    QTest::newRow("76.6 rounds up") << "76.6" << 77;
    QTest::newRow("1e1 is 10") << "1e1" << 10;
    QTest::newRow("blanks and a plus") << " +12 " << 12;
    // Minus zero is not below zero, so the negative check lets it through.
    QTest::newRow("minus zero") << "-0" << 0;
    // Hexadecimal 30 is 3 * 16 = 48.
    QTest::newRow("hexadecimal") << "&H30" << 48;
}

void ChatColoursTest::colourNumbers()
{
    QFETCH(QString, number);
    QFETCH(int, entry);

    const TextPreview result = preview(QStringLiteral("글자"), number);
    // The message is read only when there is one, since refused is empty for a number that passes.
    QVERIFY2(!result.refused, result.refused ? result.refused->shownMessage().text.c_str() : "");
    QCOMPARE(result.entry, static_cast<std::size_t>(entry));
    // The colour must come from the rounded entry. What each entry's colour should be is checked
    // by entries().
    QCOMPARE(shown(result.colour), shown(chatColourTable()[static_cast<std::size_t>(entry)]));
}

void ChatColoursTest::textIsShownUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the default") << "#*#*#*#*#*#*";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks kept") << "  안녕 하세요  ";
}

// The Korean row also takes the text to UTF-8 and back, and the blanks at both ends must survive.
void ChatColoursTest::textIsShownUnchanged()
{
    QFETCH(QString, text);

    const TextPreview result = preview(text, QStringLiteral("0"));
    QVERIFY(!result.refused);
    QCOMPARE(toQString(result.text), text);
    QCOMPARE(shown(result.colour), QStringLiteral("255,3,51"));
}

// The checks run in the order not a number, negative, above 77, and the first that fails gives the
// message. Each row names the one message expected.
void ChatColoursTest::refused_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");

    const QString notNumeric = toQString(colour_number_cases::kNotNumeric);
    const QString negative = toQString(colour_number_cases::kNegative);
    const QString outOfRange = toQString(colour_number_cases::kOutOfRange);
    QTest::newRow("letters") << "abc" << notNumeric;
    QTest::newRow("empty") << "" << notNumeric;
    QTest::newRow("a hash sign") << "#3" << notNumeric;
    // Would round to 0, a valid entry, but is refused because the sign is checked before rounding.
    QTest::newRow("-0.2") << "-0.2" << negative;
    // Too large for a double, yet still reported by its sign and not as something other than a
    // number.
    QTest::newRow("-1e400") << "-1e400" << negative;
    // A minus after the digits counts as a sign, so this is a negative number and not a malformed
    // one.
    QTest::newRow("a trailing minus") << "5-" << negative;
    QTest::newRow("77.4, although it would round to 77") << "77.4" << outOfRange;
    QTest::newRow("78") << "78" << outOfRange;
    QTest::newRow("beyond a double") << "1e400" << outOfRange;
}

void ChatColoursTest::refused()
{
    QFETCH(QString, number);
    QFETCH(QString, message);

    const TextPreview result = preview(QStringLiteral("글자"), number);
    // Must come before the message is read: a failed QVERIFY returns from the slot, so an empty
    // refused is not dereferenced below.
    QVERIFY(result.refused.has_value());
    QCOMPARE(toQString(result.refused->shownMessage().text), message);
    QVERIFY(result.refused->shownMessage().kind == MessageKind::Error);
}

// No application object is created; these tests use strings and numbers but no widgets.
QTEST_APPLESS_MAIN(ChatColoursTest)
#include "chat_colours_test.moc"
