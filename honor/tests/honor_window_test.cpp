// Drives the honor rank window as a player does: its layout, the rank lists, calculate and close.
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "honor/honor_windows.h"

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
using vantor::testing::addControlRow;
using vantor::testing::BuiltWindow;
using vantor::testing::RecordingMessenger;
using vantor::testing::retype;

namespace {

const QString kDefaultResult
    = QStringLiteral("2등급 기준 명예점수 : 20,000\n필요한 명예점수 : 10,000\nWexp 요구량 : 100");

QStringList items(const QComboBox *list)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    return shown;
}

QStringList numbers(int first, int last)
{
    QStringList shown;
    for (int n = first; n <= last; ++n)
        shown << QString::number(n);
    return shown;
}

// Built and loaded as the window manager does when the menu opens the calculator.
struct OpenWindow : BuiltWindow {
    OpenWindow() : BuiltWindow([](BuiltWindow &built) { return honorWindows(built.messenger); }, "honor") {}
    QComboBox *currentRank() const { return get<QComboBox>("Combo1"); }
    QLineEdit *points() const { return get<QLineEdit>("Text1"); }
    QComboBox *targetRank() const { return get<QComboBox>("Combo2"); }
    QPlainTextEdit *result() const { return get<QPlainTextEdit>("Text2"); }
};

}  // namespace

class HonorWindowTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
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

void HonorWindowTest::controls_data()
{
    testing::addControlColumns();
    addControlRow("Frame1", "vantor::FormFrame", "honor", "입력 사항", {120, 120, 3495, 1575});
    addControlRow("Label1", "QLabel", "Frame1", "현재 명예등급 : ", {120, 400, 1335, 255}, "Combo1");
    addControlRow("Combo1", "QComboBox", "Frame1", "1", {1560, 360, 735, 300});
    addControlRow("Label2", "QLabel", "Frame1", "현재 명예점수 : ", {120, 765, 1335, 255}, "Text1");
    addControlRow("Text1", "vantor::FormTextBox", "Frame1", "10000", {1560, 720, 1575, 270});
    addControlRow("Label3", "QLabel", "Frame1", "목표 명예등급 : ", {120, 1125, 1335, 255}, "Combo2");
    addControlRow("Combo2", "QComboBox", "Frame1", "2", {1560, 1080, 735, 300});
    addControlRow("Text2", "QPlainTextEdit", "honor", "", {3720, 200, 3135, 2055});
    addControlRow("Command1", "vantor::CommandButton", "honor", "계산하기", {240, 1920, 1455, 375});
    addControlRow("Command2", "vantor::CommandButton", "honor", "닫기", {2040, 1920, 1455, 375});
}

void HonorWindowTest::controls()
{
    OpenWindow open;
    testing::checkControlRow(*open);
    if (auto *box = open->findChild<QPlainTextEdit *>(QTest::currentDataTag()))
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void HonorWindowTest::loadFillsTheListsAndKeepsTheirTexts()
{
    OpenWindow open;
    QCOMPARE(items(open.currentRank()), numbers(1, 19));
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
    open.targetRank()->setFocus();
    QTRY_VERIFY(open.targetRank()->lineEdit()->hasFocus());
    retype(open.targetRank()->lineEdit(), QStringLiteral("1"));
    QCOMPARE(open.targetRank()->currentText(), QStringLiteral("1"));
    retype(open.targetRank()->lineEdit(), QStringLiteral("15"));
    QTest::keyClick(open.targetRank()->lineEdit(), Qt::Key_Return);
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
    QTest::newRow("running rank from 5 to 7")
        << "5" << "160000" << "7" << "7등급 기준 명예점수 : 640,000\n필요한 명예점수 : 480,000\nWexp 요구량 : 800";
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
    open.result()->setPlainText(QStringLiteral("지난 결과"));

    testing::pressAndCheckResult(*open, "Command1", "Text2", open.messenger, expected);
    if (QTest::currentDataTag() == QLatin1String("defaults"))
        testing::saveSnapshot(open.window());
}

void HonorWindowTest::refusedLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("current rank") << "abc" << "10000" << "2" << "입력된 현재 명예등급이 올바르지 않습니다.";
    QTest::newRow("points") << "1" << "50%" << "2" << "입력된 현재 명예점수가 올바르지 않습니다.";
    QTest::newRow("target rank") << "1" << "10000" << "" << "입력된 목표 명예등급이 올바르지 않습니다.";
    QTest::newRow("target not above") << "2" << "20000" << "2"
                                      << "입력된 목표 명예등급이 현재목표 등급과 같거나 작아서는 안됩니다.";
    QTest::newRow("current at the top") << "20" << "1430000000" << "21" << "현재 명예등급이 20등급이상으로 설정될 수 없습니다.";
    QTest::newRow("current rank 0") << "0" << "0" << "2" << "0등급 이하의 명예등급 계산은 지원하지 않습니다.";
    QTest::newRow("negative points") << "1" << "-1" << "2" << "0점 미만의 명예점수 계산은 지원하지 않습니다.";
    QTest::newRow("points beyond rank 20")
        << "1" << "5242880000" << "2" << "현재 명예점수는 이미 명예등급 20 이상의 점수이므로 계산 되지 않습니다.";
    QTest::newRow("points out of the rank's range")
        << "1" << "20000" << "2"
        << "명예점수와 명예등급이 제대로 일치 하지 않습니다. 1등급의 명예점수 범위는 10,000~20,000점 사이입니다.";
    QTest::newRow("target above 20") << "1" << "10000" << "21" << "입력된 목표 명예등급이 올바르지 않습니다.";
    // clang-format on
}

void HonorWindowTest::refusedLeavesEverythingAsItWas()
{
    QFETCH(QString, current);
    QFETCH(QString, points);
    QFETCH(QString, target);
    QFETCH(QString, message);

    OpenWindow open;
    retype(open.currentRank()->lineEdit(), current);
    retype(open.points(), points);
    retype(open.targetRank()->lineEdit(), target);
    open.result()->setPlainText(QStringLiteral("지난 결과"));

    // The three inputs, both lists with their items and the result, all as they were.
    testing::pressAndCheckRefused(*open, "Command1", open.messenger, message);
}

void HonorWindowTest::enterInAnInputCalculates_data()
{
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
    if (auto *list = qobject_cast<QComboBox *>(input))
        input = list->lineEdit();
    QTest::keyClick(input, Qt::Key_Return);

    QVERIFY(open.messenger.messages.empty());
    QCOMPARE(open.result()->toPlainText(), kDefaultResult);
}

void HonorWindowTest::inputsAreAnnouncedWithTheirLabels()
{
    OpenWindow open;
    auto name = [&](const char *control) {
        return QAccessible::queryAccessibleInterface(open.get<QWidget>(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("Text1"), QStringLiteral("현재 명예점수 : "));
    QCOMPARE(name("Text2"), QStringLiteral("계산 결과"));
    // A drop-down list is announced by its text here, with the label that names it (and its
    // frame) as its labels.
    QStringList labels;
    for (const auto &relation : QAccessible::queryAccessibleInterface(open.get<QWidget>(QStringLiteral("Combo2")))
                                    ->relations(QAccessible::Label))
        labels << relation.first->object()->objectName();
    QVERIFY2(labels.contains(QStringLiteral("Label3")), qPrintable(labels.join(QLatin1Char(' '))));
}

VANTOR_WINDOW_TEST_MAIN(HonorWindowTest)
#include "honor_window_test.moc"
