// Drives the honor rank window as a player does: the rank lists, calculate, a refusal, Enter.
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "honor/honor_windows.h"
#include "honor/tests/honor_cases.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vantor;
using vantor::testing::BuiltWindow;
using vantor::testing::RecordingMessenger;
using vantor::testing::retype;

namespace {

// Checks the honor calculator window through its widgets: what it holds after loading, how typed
// ranks behave, what a calculation writes, what a refusal leaves alone, and the names assistive
// tools read. The tests that run the window each build a fresh OpenWindow, so no text or message
// carries over between tests or data rows. Inputs are typed with retype, the calculation is
// started by Command1 or Enter, and the outcome is read from the result box or the messenger.
// kDefaultResult is what the values set by loading must give, and two tests share it.
const QString kDefaultResult
    = QStringLiteral("2등급 기준 명예점수 : 20,000\n필요한 명예점수 : 10,000\nWexp 요구량 : 100");

// Reads the entries of the drop-down itself, not the text in its edit field, so a typed rank shows
// up here only if the box added it to the list.
QStringList items(const QComboBox *list)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    return shown;
}

// Both ends are included: numbers(2, 20) gives the 19 texts "2" to "20". A first above last gives
// an empty list.
QStringList numbers(int first, int last)
{
    QStringList shown;
    for (int n = first; n <= last; ++n)
        shown << QString::number(n);
    return shown;
}

// Built and loaded as the window manager does when the menu opens the calculator.
struct OpenWindow : BuiltWindow {
    // Without shownBy the tests read messages from the window's own recording messenger; the
    // refusal test passes a messenger of its own, which must outlive this object.
    explicit OpenWindow(Messenger *shownBy = nullptr)
        : BuiltWindow([](BuiltWindow &built) { return honorWindows(built.messages); }, "honor", Load::Run, shownBy)
    {
    }
    QComboBox *currentRank() const { return get<QComboBox>("Combo1"); }
    QLineEdit *points() const { return get<QLineEdit>("Text1"); }
    QComboBox *targetRank() const { return get<QComboBox>("Combo2"); }
    QPlainTextEdit *result() const { return get<QPlainTextEdit>("Text2"); }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared and pairs each with its _data
// function by name, so the two must be renamed together. Q_OBJECT in a .cpp file is also why the
// .moc is included at the end.
class HonorWindowTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void loadFillsTheListsAndKeepsTheirTexts();
    void typedRanksStayAsTypedAndAreNeverAdded();
    void calculateWritesTheThreeLines_data();
    void calculateWritesTheThreeLines();
    void refusedLeavesEverythingAsItWas_data();
    void refusedLeavesEverythingAsItWas();
    void enterInAnInputCalculates_data();
    void enterInAnInputCalculates();
    void inputsAreAnnouncedWithTheirLabels();
};

void HonorWindowTest::loadFillsTheListsAndKeepsTheirTexts()
{
    OpenWindow open;
    QCOMPARE(items(open.currentRank()), numbers(1, 19));
    // The target list starts one rank higher than the current one, so the same index means
    // different ranks in the two lists.
    QCOMPARE(items(open.targetRank()), numbers(2, 20));
    QVERIFY(open.currentRank()->isEditable());
    QVERIFY(open.targetRank()->isEditable());
    QCOMPARE(open.currentRank()->currentText(), QStringLiteral("1"));
    QCOMPARE(open.targetRank()->currentText(), QStringLiteral("2"));
    QCOMPARE(open.points()->text(), QStringLiteral("10000"));
    QCOMPARE(open.result()->toPlainText(), QString());
}

void HonorWindowTest::typedRanksStayAsTypedAndAreNeverAdded()
{
    OpenWindow open;
    open->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.window()));

    // "1" begins items of the target list ("10" to "19"); the box still holds just the "1", as a
    // player typing into the focused list sees it.
    open->activateWindow();
    // Focus arrives asynchronously from the window system, hence the wait on the next line.
    // Without focus the typing below would not exercise the completion a player could meet.
    open.targetRank()->setFocus();
    QTRY_VERIFY(open.targetRank()->lineEdit()->hasFocus());
    // An editable QComboBox completes inline by default, which would turn this "1" into a longer
    // item such as "10".
    retype(open.targetRank()->lineEdit(), QStringLiteral("1"));
    QCOMPARE(open.targetRank()->currentText(), QStringLiteral("1"));
    retype(open.targetRank()->lineEdit(), QStringLiteral("15"));
    QTest::keyClick(open.targetRank()->lineEdit(), Qt::Key_Return);
    // 25 is in neither list, so this is the entry that Return would append under QComboBox's
    // default insert policy. The 15 above already is a target item and could not show that on its
    // own.
    retype(open.currentRank()->lineEdit(), QStringLiteral("25"));
    QTest::keyClick(open.currentRank()->lineEdit(), Qt::Key_Return);

    QCOMPARE(items(open.currentRank()), numbers(1, 19));
    QCOMPARE(items(open.targetRank()), numbers(2, 20));
    QCOMPARE(open.currentRank()->currentText(), QStringLiteral("25"));
    QCOMPARE(open.targetRank()->currentText(), QStringLiteral("15"));

    // Picking from a list shows the item picked.
    open.targetRank()->setCurrentIndex(5);
    QCOMPARE(open.targetRank()->currentText(), QStringLiteral("7"));
}

void HonorWindowTest::calculateWritesTheThreeLines_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("defaults") << "1" << "10000" << "2" << kDefaultResult;
    // The needed points are the target's threshold less the points held: 640,000 - 160,000 =
    // 480,000. Two ranks are crossed here, so the Wexp line covers more than a single step.
    QTest::newRow("running rank from 5 to 7")
        << "5" << "160000" << "7" << "7등급 기준 명예점수 : 640,000\n필요한 명예점수 : 480,000\nWexp 요구량 : 800";
    // The rank is echoed as typed, "02", while the numbers equal those of the defaults row: the
    // text is read as 2 for the sum but not rewritten.
    QTest::newRow("target typed 02")
        << "1" << "10000" << "02" << "02등급 기준 명예점수 : 20,000\n필요한 명예점수 : 10,000\nWexp 요구량 : 100";
    // clang-format on
}

void HonorWindowTest::calculateWritesTheThreeLines()
{
    QFETCH(QString, current);
    QFETCH(QString, points);
    QFETCH(QString, target);
    QFETCH(QString, expected);

    OpenWindow open;
    open->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.window()));
    retype(open.currentRank()->lineEdit(), current);
    retype(open.points(), points);
    retype(open.targetRank()->lineEdit(), target);
    // An old result is put in first, so the check also proves that the calculation replaces the
    // text and does not append to it.
    open.result()->setPlainText(QStringLiteral("지난 결과"));

    testing::pressAndCheckResult(*open, "Command1", "Text2", open.messenger, expected);
    // One picture is enough, so only the defaults row saves it; the other rows differ only in
    // their texts.
    if (QTest::currentDataTag() == QLatin1String("defaults"))
        testing::saveSnapshot(open.window());
}

void HonorWindowTest::refusedLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");

    // One refusal, with the message the calculation composes; the calculation's own test goes
    // through every one.
    QTest::newRow("points out of the rank's range")
        << "1"
        << "20000"
        << "2" << honor_cases::rangeMessage(QStringLiteral("1"), QStringLiteral("10,000"), QStringLiteral("20,000"));
}

void HonorWindowTest::refusedLeavesEverythingAsItWas()
{
    QFETCH(QString, current);
    QFETCH(QString, points);
    QFETCH(QString, target);
    QFETCH(QString, message);

    // The program's own message box.
    MessageBoxMessenger messenger;
    testing::MessageBoxAnswerer player;
    OpenWindow open(&messenger);
    QVERIFY(open.show());
    retype(open.currentRank()->lineEdit(), current);
    retype(open.points(), points);
    retype(open.targetRank()->lineEdit(), target);
    // The box must hold some text before the press; if it were empty, a refusal that cleared it
    // would go unnoticed.
    open.result()->setPlainText(QStringLiteral("지난 결과"));

    // The three inputs, both lists with their items and the result, all as they were.
    testing::pressAndCheckRefusedInBox(*open, "Command1", player, message);
}

void HonorWindowTest::enterInAnInputCalculates_data()
{
    // The column holds object names, which the test looks up with findChild; a control renamed in
    // the window has to be renamed here.
    QTest::addColumn<QString>("name");
    QTest::newRow("Combo1") << "Combo1";
    QTest::newRow("Text1") << "Text1";
    QTest::newRow("Combo2") << "Combo2";
}

void HonorWindowTest::enterInAnInputCalculates()
{
    QFETCH(QString, name);

    OpenWindow open;
    QWidget *input = open->findChild<QWidget *>(name);
    // In an editable list the typing goes to the inner line edit, so the key is sent there, as it
    // would be for a player.
    if (auto *list = qobject_cast<QComboBox *>(input))
        input = list->lineEdit();
    QTest::keyClick(input, Qt::Key_Return);

    // Nothing was typed, so the loaded values 1, 10000 and 2 are calculated: no refusal may appear
    // and the result must be the default one.
    QVERIFY(open.messenger.messages.empty());
    QCOMPARE(open.result()->toPlainText(), kDefaultResult);
}

void HonorWindowTest::inputsAreAnnouncedWithTheirLabels()
{
    OpenWindow open;
    auto name = [&](const char *control) {
        return QAccessible::queryAccessibleInterface(open.get<QWidget>(control))->text(QAccessible::Name);
    };
    // The label's text is compared whole, with its colon and trailing space.
    QCOMPARE(name("Text1"), QStringLiteral("현재 명예점수 : "));
    QCOMPARE(name("Text2"), QStringLiteral("계산 결과"));
    // A drop-down list is announced by its text here, with the label that names it (and its
    // frame) as its labels.
    QStringList labels;
    // Each relation pairs an interface with its relation flags; the object name of the labelling
    // widget is what gets collected. The frame may be among them, so the check asks whether Label3
    // is contained, not whether it is the only one.
    for (const auto &relation : QAccessible::queryAccessibleInterface(open.get<QWidget>(QStringLiteral("Combo2")))
                                    ->relations(QAccessible::Label))
        labels << relation.first->object()->objectName();
    QVERIFY2(labels.contains(QStringLiteral("Label3")), qPrintable(labels.join(QLatin1Char(' '))));
}

VANTOR_WINDOW_TEST_MAIN(HonorWindowTest)
#include "honor_window_test.moc"
