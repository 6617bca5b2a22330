// The stat calculator as the suite opens it: menu, chooser and sheets through the real window
// manager, so that an open sheet of the chosen class comes back as the player left it.
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "shell/tests/suite_test_support.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace vantor;

// Each test clicks through the real path: the menu's button opens the chooser, the chooser's
// button opens a sheet. Windows are found again by name after each step, because the manager may
// have closed one and built another under the same name. Tests that must tell the two apart hold a
// QPointer, which turns null when its window is deleted.
class StatsLifecycleTest : public testing::SuiteTest {
    Q_OBJECT

private slots:
    void init();
    void noClassChosenAtStart();
    void menuOpensTheChooserAfterItsHint();
    void chosenSheetOpensWithItsClassTexts();
    void theKeyboardAloneChoosesAClass();
    void openSheetOfTheChosenClassComesBackAsItWas_data();
    void openSheetOfTheChosenClassComesBackAsItWas();
    void menuClosesTheFirstSheetOnly();
    void sheetsOutliveTheMenu();

private:
    void cleanupWindows() override
    {
        // The manager belongs to the suite, so the pointer is dropped before the base class cleans
        // up.
        m_windows = nullptr;
        SuiteTest::cleanupWindows();
    }
    FormWindow *window(std::string_view name) const { return m_suite->window(name); }
    void openChooser();
    void choose(int option);

    WindowManager *m_windows = nullptr;
};

// Qt Test calls init() before every test function and every data row, so each begins with a new
// suite showing only the menu.
void StatsLifecycleTest::init()
{
    m_windows = &startSuite().windows();
    m_windows->show("main");
}

void StatsLifecycleTest::openChooser()
{
    QTest::mouseClick(window("main")->findChild<QPushButton *>("Command4"), Qt::LeftButton);
}

// Options count from 0 while classes and sheets count from 1: choose(2) clicks "op(2)", sets class
// 3 and opens "statcalc3".
void StatsLifecycleTest::choose(int option)
{
    FormWindow *chooser = window("cselect2");
    QVERIFY(chooser != nullptr);
    QTest::mouseClick(chooser->findChild<QRadioButton *>(QStringLiteral("op(%1)").arg(option)), Qt::LeftButton);
    QTest::mouseClick(chooser->findChild<QPushButton *>("Command1"), Qt::LeftButton);
}

// 0 stands for no choice, as the classes begin at 1.
void StatsLifecycleTest::noClassChosenAtStart()
{
    QCOMPARE(int(m_suite->classChoices.statClassChoice), 0);
}

void StatsLifecycleTest::menuOpensTheChooserAfterItsHint()
{
    // Starts as true so that the test also fails if the hint never comes and the callback never
    // runs.
    bool visibleAtHint = true;
    m_suite->messenger.onMessage = [&] { visibleAtHint = window("cselect2")->isVisible(); };

    openChooser();

    QCOMPARE(m_suite->messenger.messages.size(), std::size_t{1});
    QCOMPARE(m_suite->messenger.messages[0],
             (Message{"원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.", MessageKind::Information}));
    QVERIFY(!visibleAtHint);
    QVERIFY(window("cselect2")->isVisible());

    // Every time the menu opens it.
    openChooser();
    QCOMPARE(m_suite->messenger.messages.size(), std::size_t{2});
}

void StatsLifecycleTest::chosenSheetOpensWithItsClassTexts()
{
    openChooser();
    QPointer<FormWindow> chooser = window("cselect2");
    choose(2);

    QCOMPARE(int(m_suite->classChoices.statClassChoice), 3);
    FormWindow *sheet = window("statcalc3");
    QVERIFY(sheet != nullptr && sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QStringLiteral("위저드 스텟 계산"));
    QCOMPARE(sheet->findChild<QLineEdit *>("lvl")->text(), QStringLiteral("1"));
    QCOMPARE(sheet->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("3"));
    QCOMPARE(sheet->findChild<QLineEdit *>("Text2")->text(), QStringLiteral("26"));
    QCOMPARE(sheet->findChild<QLineEdit *>("Text3")->text(), QStringLiteral("6"));
    // The manager forgets the chooser at once, but the object is deleted later. Sending the
    // DeferredDelete events by hand carries that out here, after which the QPointer must be null.
    QVERIFY(!m_windows->isLoaded("cselect2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser.isNull());
    QCOMPARE(m_suite->messenger.messages.size(), std::size_t{1});  // the chooser's hint only
}

void StatsLifecycleTest::theKeyboardAloneChoosesAClass()
{
    openChooser();
    QPointer<FormWindow> chooser = window("cselect2");
    // The chooser goes away from inside its own key handler.
    testing::pressKeys(chooser, QStringLiteral("op(0)"), QStringLiteral("Right Right Num+Enter"));
    // A failed check inside pressKeys() leaves only that helper, so the test has to stop itself.
    if (QTest::currentTestFailed())
        return;

    // Two steps right from "op(0)" reach "op(2)", which is class 3, the same result as choose(2)
    // with the mouse.
    QCOMPARE(int(m_suite->classChoices.statClassChoice), 3);
    FormWindow *sheet = window("statcalc3");
    QVERIFY(sheet != nullptr && sheet->isVisible());
    QVERIFY(!m_windows->isLoaded("cselect2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser.isNull());
}

void StatsLifecycleTest::openSheetOfTheChosenClassComesBackAsItWas_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::newRow("moved") << false;
    // Choosing the class again only brings the sheet forward, and forward means in view.
    QTest::newRow("moved and minimised") << true;
}

void StatsLifecycleTest::openSheetOfTheChosenClassComesBackAsItWas()
{
    QFETCH(bool, minimised);
    openChooser();
    choose(2);
    QPointer<FormWindow> sheet = window("statcalc3");
    QLineEdit *strength = sheet->findChild<QLineEdit *>("Text1");
    strength->selectAll();
    QTest::keyClicks(strength, QStringLiteral("13"));
    // The attack rate opens at 22 for this class; strength 13 instead of 3 raises it to 62. It
    // serves as a second sign that the sheet wasn't reset, beside the typed text.
    QCOMPARE(sheet->findChild<QLineEdit *>("Text7")->text(), QStringLiteral("62"));
    const QPoint movedTo = sheet->pos() + QPoint(5, 5);
    sheet->move(movedTo);
    if (minimised) {
        sheet->showMinimized();
        QVERIFY(sheet->isMinimized());
    }

    openChooser();
    choose(2);

    // Identity is compared first. QCOMPARE leaves the test on failure, so the strength pointer is
    // read only while its sheet is known to be the same one.
    QCOMPARE(window("statcalc3"), sheet.data());
    QVERIFY(sheet->isVisible());
    QVERIFY(!sheet->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QCOMPARE(strength->text(), QStringLiteral("13"));
    QCOMPARE(sheet->findChild<QLineEdit *>("Text7")->text(), QStringLiteral("62"));
    QCOMPARE(sheet->pos(), movedTo);
}

void StatsLifecycleTest::menuClosesTheFirstSheetOnly()
{
    openChooser();
    choose(0);
    QPointer<FormWindow> warrior = window("statcalc1");
    warrior->findChild<QLineEdit *>("lvl")->selectAll();
    // Level 10 differs from the opening 1, so a sheet that was merely brought back would be told
    // from a new one.
    QTest::keyClicks(warrior->findChild<QLineEdit *>("lvl"), QStringLiteral("10"));
    openChooser();
    choose(1);
    QPointer<FormWindow> blader = window("statcalc2");

    // "스텟 계산" unloads statcalc1 and none of the others.
    openChooser();
    // Checked before any class is chosen, which shows that opening the chooser from the menu is
    // what unloads the sheet.
    QVERIFY(!m_windows->isLoaded("statcalc1"));
    QCOMPARE(window("statcalc2"), blader.data());
    choose(0);

    FormWindow *fresh = window("statcalc1");
    // The old pointer is either null by now or still points to the closed window; the new sheet
    // must differ from both.
    QVERIFY(fresh != nullptr && fresh != warrior);
    QCOMPARE(fresh->findChild<QLineEdit *>("lvl")->text(), QStringLiteral("1"));
    QCOMPARE(fresh->findChild<QLineEdit *>("Text9")->text(), QStringLiteral("50"));
}

void StatsLifecycleTest::sheetsOutliveTheMenu()
{
    openChooser();
    choose(4);
    // Leaves a second chooser open beside the sheet, so two windows remain when the menu closes.
    openChooser();

    QVERIFY(window("main")->close());
    QCoreApplication::processEvents();
    QVERIFY(m_windows->isLoaded("statcalc5"));
    QVERIFY(m_windows->isLoaded("cselect2"));
    // Closing the menu must not end the program while other windows are loaded.
    QCOMPARE(m_suite->ends, 0);

    // The chooser still works without the menu; the program ends with the last sheet.
    choose(5);
    QVERIFY(m_windows->isLoaded("statcalc6"));
    QVERIFY(window("statcalc5")->close());
    QVERIFY(window("statcalc6")->close());
    QCoreApplication::processEvents();
    // Exactly 1: the end is reported once, after both sheets are closed, and not once per window.
    QCOMPARE(m_suite->ends, 1);
}

VANTOR_WINDOW_TEST_MAIN(StatsLifecycleTest)
#include "stats_lifecycle_test.moc"
