// The main menu driven by its control names: tools open afresh, the notice, the links, the end.
#include "common/clickable_label.h"
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "common/twips.h"
#include "shell/main_table.h"
#include "shell/tests/suite_test_support.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace vantor;

// Drives the suite's main menu through real mouse clicks and key presses on controls found by
// object name, then reads back which windows are loaded, which messages and links were recorded
// and how often the program ended. Most tests share the suite that init() starts with the menu
// already shown; the markup test starts a second suite of its own, and the unload order test
// builds the menu alone against a recorder. Functions ending in _data supply rows to the test of
// the same name. Pending events are run before an end count wherever closing a window may have
// queued one.
class MainWindowTest : public testing::SuiteTest {
    Q_OBJECT
private slots:
    void init();
    void startShowsTheMenuAlone();
    void damageButtonOpensAFreshCalculatorEveryTime();
    void skillCostButtonOpensTheChooserWhichOpensASheet();
    void closingTheMenuLeavesTheChooserUsable();
    void honorAndColourButtonsOpenTheirToolsLoaded();
    void noticeButtonOnlyShowsItsNotice();
    void linkLabelsOpenTheirAddresses();
    void tabReachesEachLinkAndTheKeyOpensIt_data();
    void tabReachesEachLinkAndTheKeyOpensIt();
    void linksAreAnnouncedAsLinks_data();
    void linksAreAnnouncedAsLinks();
    void aLinkWithoutBrowserShowsItsAddress();
    void theShownAddressIsTextNotMarkup();
    void closingTheMenuTakesTheCalculatorWithItAndEnds();
    void closingTheMenuLeavesOtherToolsRunning();
    void otherDamageToolsOpenAfreshAndClose_data();
    void otherDamageToolsOpenAfreshAndClose();
    void penaltyPrintsTheConfiguredArticle();
    void closingTheMenuTakesOnlyTheAbsorbCalculatorOfTheOthers();
    void closingTheMenuUnloadsItsListInOrder();

private:
    // m_windows points into the suite, so it is cleared before the base class cleans up. From then
    // until the next init(), mainWindow() and button() have nothing to look in and must not be
    // called.
    void cleanupWindows() override
    {
        m_windows = nullptr;
        SuiteTest::cleanupWindows();
    }
    // Asks the window manager at each call instead of keeping a pointer, since tests close the
    // menu. It needs m_windows set.
    FormWindow *mainWindow() const { return m_windows->window("main"); }
    // The name must be the object name of a QPushButton on the menu: findChild gives null for an
    // unknown name or another kind of widget. The menu itself must be loaded.
    QPushButton *button(const char *name) const { return mainWindow()->findChild<QPushButton *>(name); }

    // Not owned: the address of the manager that the running suite hands out, set in init() and
    // null between tests.
    WindowManager *m_windows = nullptr;
};

// Qt Test calls this before each test function and again before each data row, so every row begins
// with the menu just shown.
void MainWindowTest::init()
{
    m_windows = &startSuite({.addresses = testing::kTestAddresses}).windows();
    m_windows->show("main");
}

void MainWindowTest::startShowsTheMenuAlone()
{
    // Expects true for the entry "main" and false for the others, so a tool that was loaded but
    // kept hidden fails here too.
    for (const WindowEntry &entry : m_suite->catalogue())
        QCOMPARE(m_windows->isLoaded(entry.name), entry.name == "main");
    QVERIFY(mainWindow()->isVisible());
}

void MainWindowTest::damageButtonOpensAFreshCalculatorEveryTime()
{
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    // A QPointer turns null when its window is destroyed, which is what the end of this test
    // checks.
    QPointer<FormWindow> first = m_windows->window("cdamage");
    QVERIFY(first && first->isVisible());
    // Two marks on the first window, a changed input and a changed position; neither may carry
    // over to the second.
    first->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("77"));
    first->move(1, 2);

    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    FormWindow *second = m_windows->window("cdamage");
    QVERIFY(second && second != first);
    QVERIFY(second->isVisible());
    QCOMPARE(second->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("50"));
    QVERIFY(second->pos() != QPoint(1, 2));
    // Deferred deletions are sent by hand because running events inside a test function, with no
    // event loop around it, leaves them pending. Without this line the first window could still
    // exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(m_windows->isLoaded("main"));
}

void MainWindowTest::skillCostButtonOpensTheChooserWhichOpensASheet()
{
    // The chooser asks for a class before it shows, with 워리어 selected.
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    // Comparing the whole list also proves that nothing else was said since the start.
    QCOMPARE(
        m_suite->messenger.messages,
        (std::vector{Message{"원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.", MessageKind::Information}}));
    FormWindow *chooser = m_windows->window("cselect");
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(chooser->findChild<QRadioButton *>("op(0)")->isChecked());

    // 포스 블레이더 opens its sheet, and the chooser is gone.
    QTest::mouseClick(chooser->findChild<QRadioButton *>("op(5)"), Qt::LeftButton);
    // Option names count from 0 and class choices from 1: op(5) gives choice 6, which is also the
    // number ending the sheet's name, skillcalc6.
    QTest::mouseClick(chooser->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCOMPARE(int(m_suite->classChoices.skillClassChoice), 6);
    QVERIFY(!m_windows->isLoaded("cselect"));
    QPointer<FormWindow> sheet = m_windows->window("skillcalc6");
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QStringLiteral("포스 블레이더 스킬 비용 계산"));
    sheet->findChild<QCheckBox *>("sk1(0)")->setChecked(true);

    // Opening the calculator again closes the sheet, ticks and all, for a fresh chooser; 확인 at
    // once opens the 워리어 sheet.
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sheet.isNull());
    QVERIFY(!m_windows->isLoaded("skillcalc6"));
    // No option is picked this time, so the chooser's initial op(0) stands and gives choice 1,
    // hence skillcalc1.
    QTest::mouseClick(m_windows->window("cselect")->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCOMPARE(int(m_suite->classChoices.skillClassChoice), 1);
    sheet = m_windows->window("skillcalc1");
    QVERIFY(sheet && sheet->isVisible());
    QVERIFY(!m_windows->isLoaded("cselect"));

    // Its close button leaves the menu open, ready to open the calculator again.
    QTest::mouseClick(sheet->findChild<QPushButton *>("Command4"), Qt::LeftButton);
    QVERIFY(!m_windows->isLoaded("skillcalc1"));
    QVERIFY(m_windows->isLoaded("main"));
    // Lets anything queued by the close run first, so that a wrongly queued end would already be
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 0);
    QVERIFY(button("Command3")->isEnabled());
}

void MainWindowTest::closingTheMenuLeavesTheChooserUsable()
{
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QVERIFY(mainWindow()->close());
    FormWindow *chooser = m_windows->window("cselect");
    QVERIFY(chooser && chooser->isVisible());

    // op(2) leads to choice 3 and skillcalc3. With the menu gone the chooser is the only window
    // left, so its handover to the sheet must not pass for the last window closing; the zero end
    // count below checks that.
    QTest::mouseClick(chooser->findChild<QRadioButton *>("op(2)"), Qt::LeftButton);
    QTest::mouseClick(chooser->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    FormWindow *sheet = m_windows->window("skillcalc3");
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(m_suite->ends, 0);

    // The sheet is the last window: closing it ends the program.
    QVERIFY(sheet->close());
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 1);
}

void MainWindowTest::honorAndColourButtonsOpenTheirToolsLoaded()
{
    // Their load handlers have run: the rank lists are filled, the colour table is there.
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    FormWindow *honor = m_windows->window("honor");
    QVERIFY(honor && honor->isVisible());
    QCOMPARE(honor->findChild<QComboBox *>("Combo1")->count(), 19);
    QCOMPARE(honor->findChild<QComboBox *>("Combo2")->count(), 19);

    QTest::mouseClick(button("Command7"), Qt::LeftButton);
    FormWindow *txtsm = m_windows->window("txtsm");
    QVERIFY(txtsm && txtsm->isVisible());
    // Nothing is typed first, so the colour expected below comes from the values the tool starts
    // with. The button writes it as the text colour of Text3's palette.
    QTest::mouseClick(txtsm->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCOMPARE(txtsm->findChild<QLineEdit *>("Text3")->palette().color(QPalette::Text), QColor(255, 3, 51));
    QVERIFY(m_suite->messenger.messages.empty());
}

void MainWindowTest::noticeButtonOnlyShowsItsNotice()
{
    QTest::mouseClick(button("Command9"), Qt::LeftButton);
    // A failed QCOMPARE leaves the function, so front() is reached only when there is exactly one
    // message.
    QCOMPARE(m_suite->messenger.messages.size(), std::size_t(1));
    QCOMPARE(m_suite->messenger.messages.front(),
             (Message{"준비중인 기능입니다. ㄹ;\r\n좋은 아이디어가 있으시면 제작자 블로그에 댓글 남겨주세요.",
                      MessageKind::Information}));
    for (const WindowEntry &entry : m_suite->catalogue())
        QCOMPARE(m_windows->isLoaded(entry.name), entry.name == "main");
    QVERIFY(m_suite->links.opened.isEmpty());
}

void MainWindowTest::linkLabelsOpenTheirAddresses()
{
    QTest::mouseClick(mainWindow()->findChild<QLabel *>("Label1"), Qt::LeftButton);
    QTest::mouseClick(mainWindow()->findChild<QLabel *>("Label2"), Qt::LeftButton);
    // The cafe label shows a short form but opens the full address.
    QCOMPARE(m_suite->links.opened, (QStringList{"https://blog.example.org/m", "https://cafe.example.org/guild-home"}));
    QVERIFY(m_suite->messenger.messages.empty());
}

void MainWindowTest::tabReachesEachLinkAndTheKeyOpensIt_data()
{
    // The key travels as an int and is turned back into a Qt::Key at the click.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void MainWindowTest::tabReachesEachLinkAndTheKeyOpensIt()
{
    QFETCH(int, key);
    // QApplication::focusWidget() reports a widget only in the active window, so the Tab presses
    // below need the menu active first.
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    auto *blog = mainWindow()->findChild<QLabel *>("Label1");
    auto *cafe = mainWindow()->findChild<QLabel *>("Label2");
    // Taken before the focus moves, to compare with the same label once focused: a keyboard user
    // has to see where the focus is.
    const QImage unfocused = blog->grab().toImage();
    // Command9 comes just before the links in the tab order, so one Tab from it must land on
    // Label1.
    button("Command9")->setFocus(Qt::TabFocusReason);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), blog);
    QVERIFY2(blog->grab().toImage() != unfocused, "the focused link looks as it does without focus");
    QTest::keyClick(blog, Qt::Key(key));
    QTest::keyClick(blog, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cafe);
    QTest::keyClick(cafe, Qt::Key(key));
    QCOMPARE(m_suite->links.opened, (QStringList{"https://blog.example.org/m", "https://cafe.example.org/guild-home"}));
    // From the last link Tab goes round to the first button.
    QTest::keyClick(cafe, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button("Command1"));
}

void MainWindowTest::linksAreAnnouncedAsLinks_data()
{
    // The name is the text the label shows, the address what it opens. They differ for the cafe
    // row, which proves that the description carries the full address.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    // clang-format off
    QTest::newRow("blog") << "Label1" << "제작자 Blog : https://blog.example.org/m" << "https://blog.example.org/m";
    QTest::newRow("cafe") << "Label2" << "MintyFox Guild Cafe : cafe.example.org/guild"
                          << "https://cafe.example.org/guild-home";
    // clang-format on
}

void MainWindowTest::linksAreAnnouncedAsLinks()
{
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, address);
    // Gives null for a null object, so the next check also catches a label name that was not
    // found.
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(mainWindow()->findChild<QLabel *>(label));
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), name);
    QCOMPARE(link->text(QAccessible::Description), address);
    QVERIFY(link->state().focusable);
    // A screen reader's press opens the page as a click does.
    QAccessibleActionInterface *actions = link->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Exactly one entry: the press opened the page once, and only this link's.
    QCOMPARE(m_suite->links.opened, QStringList{address});
}

void MainWindowTest::aLinkWithoutBrowserShowsItsAddress()
{
    // Makes the recording links report that the page could not be opened, which sends the click
    // down the message path.
    m_suite->links.refuse = true;
    QTest::mouseClick(mainWindow()->findChild<QLabel *>("Label2"), Qt::LeftButton);
    // The address that would have been opened, in full, not the shorter one the label shows.
    QCOMPARE(m_suite->messenger.messages.size(), std::size_t(1));
    QCOMPARE(m_suite->messenger.messages.front(),
             (Message{"웹 브라우저를 열 수 없습니다.\r\n아래 주소를 복사해서 브라우저에서 직접 열어 주세요.\r\n"
                      "https://cafe.example.org/guild-home",
                      MessageKind::Information}));
}

// Starts a suite of its own because init() has already built the shared one with the ordinary
// addresses.
void MainWindowTest::theShownAddressIsTextNotMarkup()
{
    // A build may show any address it was given; marked up, it still reads as written.
    AddressSettings marked = testing::kTestAddresses;
    // Holds tags and entities alike: read as markup, the b tags would vanish, &lt; would become a
    // single character and br would break the line.
    marked.guildCafeShown = "<b>cafe</b>.example.org/&lt;guild&gt;<br>";
    testing::SuiteFixture suite({.addresses = marked});
    QVERIFY(suite.showMenu());
    auto *cafe = suite.window("main")->findChild<QLabel *>("Label2");
    const QString written = QStringLiteral("MintyFox Guild Cafe : <b>cafe</b>.example.org/&lt;guild&gt;<br>");
    // QLabel returns the string it was given whatever its format, so this alone cannot show how
    // the label draws it. The size comparison below does.
    QCOMPARE(cafe->text(), written);
    // It takes the room of its characters as they are, not of what markup would make of them.
    QLabel plain(written);
    // Both reference labels take the cafe label's font, since a size hint depends on it; only the
    // text format is left to differ.
    plain.setFont(cafe->font());
    plain.setTextFormat(Qt::PlainText);
    QLabel rich(written);
    rich.setFont(cafe->font());
    rich.setTextFormat(Qt::RichText);
    QCOMPARE(cafe->sizeHint(), plain.sizeHint());
    // Guards the comparison above: if both formats gave the same size, matching the plain one
    // would prove nothing.
    QVERIFY(plain.sizeHint() != rich.sizeHint());
}

void MainWindowTest::closingTheMenuTakesTheCalculatorWithItAndEnds()
{
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(m_windows->isLoaded("cdamage"));
    QVERIFY(mainWindow()->close());
    // Checked before any events run, so the calculator has to go within close() itself.
    QVERIFY(!m_windows->isLoaded("cdamage"));
    QVERIFY(!m_windows->isLoaded("main"));
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 1);
}

void MainWindowTest::closingTheMenuLeavesOtherToolsRunning()
{
    // Two tools are open when the menu closes: cdamage goes with it, honor stays and holds off the
    // end. The count moves from 0 to 1 only once honor closes as well.
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(mainWindow()->close());
    QVERIFY(!m_windows->isLoaded("cdamage"));
    QVERIFY(m_windows->isLoaded("honor"));
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 0);
    QVERIFY(m_windows->window("honor")->close());
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 1);
}

// Button names belong to their own window. In the absorb row the menu's Command2 opens the tool,
// Text1 is overwritten with 77, the reopened tool must show 1000 again, and the tool's own
// Command2 closes it.
void MainWindowTest::otherDamageToolsOpenAfreshAndClose_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("closeButton");
    // clang-format off
    QTest::newRow("absorb") << "Command2" << "absorb" << "Text1" << "1000" << "Command2";
    QTest::newRow("combocalc") << "Command5" << "combocalc" << "Text37" << "30" << "Command3";
    QTest::newRow("m_penalty") << "Command8" << "m_penalty" << "Text1" << "1500" << "Command2";
    // clang-format on
}

void MainWindowTest::otherDamageToolsOpenAfreshAndClose()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, tool);
    QFETCH(QString, box);
    QFETCH(QString, defaultText);
    QFETCH(QString, closeButton);

    QTest::mouseClick(button(qPrintable(menuButton)), Qt::LeftButton);
    // The rows hold QStrings, while the window manager looks windows up by the catalogue's name
    // type, so nameOf() converts.
    QPointer<FormWindow> first = m_windows->window(testing::nameOf(tool));
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->objectName(), tool);
    first->findChild<QLineEdit *>(box)->setText(QStringLiteral("77"));

    QTest::mouseClick(button(qPrintable(menuButton)), Qt::LeftButton);
    FormWindow *second = m_windows->window(testing::nameOf(tool));
    // The first window may still await deletion here, so being visible is not enough: the manager
    // must now give a different one.
    QVERIFY(second && second != first && second->isVisible());
    QCOMPARE(second->findChild<QLineEdit *>(box)->text(), defaultText);

    QTest::mouseClick(second->findChild<QPushButton *>(closeButton), Qt::LeftButton);
    QVERIFY(!m_windows->isLoaded(testing::nameOf(tool)));
    QVERIFY(m_windows->isLoaded("main"));
    QCOMPARE(m_suite->ends, 0);
}

void MainWindowTest::penaltyPrintsTheConfiguredArticle()
{
    QTest::mouseClick(button("Command8"), Qt::LeftButton);
    FormWindow *penalty = m_windows->window("m_penalty");
    QVERIFY(penalty != nullptr);
    QTest::mouseClick(penalty->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    // QPlainTextEdit gives its lines separated by a bare newline, so splitting on it leaves no
    // stray carriage returns.
    const QStringList shown = penalty->findChild<QPlainTextEdit *>("Text2")->toPlainText().split(QLatin1Char('\n'));
    // The exact size also makes index 4, the fifth of six lines, valid below.
    QCOMPARE(shown.size(), 6);
    QCOMPARE(shown[4], QStringLiteral("https://blog.example.org/maker/levels"));
}

void MainWindowTest::closingTheMenuTakesOnlyTheAbsorbCalculatorOfTheOthers()
{
    // Opens absorb, combocalc and m_penalty side by side. Closing the menu unloads absorb alone,
    // and the two that remain keep the program from ending.
    for (const char *name : {"Command2", "Command5", "Command8"})
        QTest::mouseClick(button(name), Qt::LeftButton);
    QVERIFY(mainWindow()->close());
    QVERIFY(!m_windows->isLoaded("absorb"));
    QVERIFY(m_windows->isLoaded("combocalc"));
    QVERIFY(m_windows->isLoaded("m_penalty"));
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 0);
}

void MainWindowTest::closingTheMenuUnloadsItsListInOrder()
{
    // The menu's unload handler as the catalogue gives it its list: absorb, cdamage and the six
    // skill sheets, in that order, and nothing else.
    testing::RecordingLinks links;
    // Declared, like the links, before the menu, so both outlive the window built with them.
    ClassChoices choices;
    // Builds just the menu. The catalogue comes from a function because it needs the message
    // recorder that belongs to the built window itself.
    testing::BuiltWindow menu(
        [&](testing::BuiltWindow &built) {
            return suiteCatalogue({built.messages, links, testing::kTestAddresses, choices});
        },
        "main");
    // Called directly rather than through close(), so that only the handler's own calls are
    // recorded.
    menu->unloadHandler();
    // The recorder notes each unload request as text, in order, so the list can be checked without
    // any of these windows being open. A new entry in the menu's unload list has to be added here
    // at its place.
    QCOMPARE(menu.windows.calls,
             (QStringList{"unload absorb", "unload cdamage", "unload skillcalc1", "unload skillcalc2",
                          "unload skillcalc3", "unload skillcalc4", "unload skillcalc5", "unload skillcalc6"}));
}

VANTOR_WINDOW_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
