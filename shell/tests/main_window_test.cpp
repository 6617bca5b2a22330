// The main menu driven by its control names: tools open afresh, the notice, the links, the end.
#include "common/class_chooser_window.h"
#include "common/clickable_label.h"
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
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

Q_DECLARE_METATYPE(vantor::WindowId)

using namespace vantor;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startShowsTheMenuAlone();
    void menuControlsStandWhereTheTableSays();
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
    void closingTheMenuTakesTheCalculatorWithItAndEnds();
    void closingTheMenuLeavesOtherToolsRunning();
    void otherDamageToolsOpenAfreshAndClose_data();
    void otherDamageToolsOpenAfreshAndClose();
    void penaltyPrintsTheConfiguredArticle();
    void closingTheMenuTakesOnlyTheAbsorbCalculatorOfTheOthers();

private:
    FormWindow *mainWindow() const { return m_windows->window(WindowId::Main); }
    QPushButton *button(const char *name) const { return mainWindow()->findChild<QPushButton *>(name); }

    std::unique_ptr<testing::SuiteFixture> m_suite;
    WindowManager *m_windows = nullptr;
    testing::ModalWatchdog m_watchdog;
};

void MainWindowTest::init()
{
    m_suite = std::make_unique<testing::SuiteFixture>(testing::kTestAddresses);
    m_windows = &m_suite->windows();
    m_windows->show(WindowId::Main);
}

void MainWindowTest::cleanup()
{
    m_windows = nullptr;
    m_suite.reset();
    QVERIFY(m_watchdog.takeSeen().isEmpty());
}

void MainWindowTest::startShowsTheMenuAlone()
{
    for (WindowId id : kAllWindows)
        QCOMPARE(m_windows->isLoaded(id), id == WindowId::Main);
    QVERIFY(mainWindow()->isVisible());
}

void MainWindowTest::menuControlsStandWhereTheTableSays()
{
    struct Expected {
        const char *name;
        const char *text;
        TwipRect rect;
    };
    // clang-format off
    const Expected controls[] = {
        {"Command1", "데미지 계산", {240, 240, 1695, 495}},      {"Command2", "피흡량 계산", {2280, 240, 1695, 495}},
        {"Command3", "스킬 비용 계산", {4320, 240, 1695, 495}},   {"Command4", "스텟 계산", {240, 960, 1695, 495}},
        {"Command5", "누적 데미지 계산", {2280, 960, 1695, 495}}, {"Command6", "명예등급 계산", {4320, 960, 1695, 495}},
        {"Command7", "글자색 확인", {240, 1680, 1695, 495}},      {"Command8", "패널티 계산", {2280, 1680, 1695, 495}},
        {"Command9", "^^", {4320, 1680, 1695, 495}},
        {"Label1", "제작자 Blog : https://blog.example.org/m", {240, 2400, 3495, 255}},
        {"Label2", "MintyFox Guild Cafe : cafe.example.org/guild", {240, 2640, 5895, 255}},
    };
    // clang-format on
    for (const Expected &expected : controls) {
        QWidget *control = mainWindow()->findChild<QWidget *>(expected.name);
        QVERIFY2(control, expected.name);
        const PixelRect px = toPixels(expected.rect);
        QCOMPARE(control->geometry(), QRect(px.x, px.y, px.width, px.height));
        if (auto *pushButton = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(pushButton->text(), QString::fromUtf8(expected.text));
        } else {
            auto *label = qobject_cast<ClickableLabel *>(control);
            QVERIFY2(label, expected.name);
            QCOMPARE(label->text(), QString::fromUtf8(expected.text));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        }
    }
}

void MainWindowTest::damageButtonOpensAFreshCalculatorEveryTime()
{
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QPointer<FormWindow> first = m_windows->window(WindowId::Cdamage);
    QVERIFY(first && first->isVisible());
    first->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("77"));
    first->move(1, 2);

    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    FormWindow *second = m_windows->window(WindowId::Cdamage);
    QVERIFY(second && second != first);
    QVERIFY(second->isVisible());
    QCOMPARE(second->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("50"));
    QVERIFY(second->pos() != QPoint(1, 2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(m_windows->isLoaded(WindowId::Main));
}

void MainWindowTest::skillCostButtonOpensTheChooserWhichOpensASheet()
{
    // The chooser asks for a class before it shows, with 워리어 selected.
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QCOMPARE(
        m_suite->messenger.messages,
        (std::vector{Message{"원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.", MessageKind::Information}}));
    FormWindow *chooser = m_windows->window(WindowId::Cselect);
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(chooser->findChild<QRadioButton *>("op(0)")->isChecked());

    // 포스 블레이더 opens its sheet, and the chooser is gone.
    QTest::mouseClick(chooser->findChild<QRadioButton *>("op(5)"), Qt::LeftButton);
    QTest::mouseClick(chooser->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCOMPARE(int(skillClassChoice()), 6);
    QVERIFY(!m_windows->isLoaded(WindowId::Cselect));
    QPointer<FormWindow> sheet = m_windows->window(WindowId::Skillcalc6);
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QStringLiteral("포스 블레이더 스킬 비용 계산"));
    sheet->findChild<QCheckBox *>("sk1(0)")->setChecked(true);

    // Opening the calculator again closes the sheet, ticks and all, for a fresh chooser; 확인 at
    // once opens the 워리어 sheet.
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sheet.isNull());
    QVERIFY(!m_windows->isLoaded(WindowId::Skillcalc6));
    QTest::mouseClick(m_windows->window(WindowId::Cselect)->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCOMPARE(int(skillClassChoice()), 1);
    sheet = m_windows->window(WindowId::Skillcalc1);
    QVERIFY(sheet && sheet->isVisible());
    QVERIFY(!m_windows->isLoaded(WindowId::Cselect));

    // Its close button leaves the menu open, ready to open the calculator again.
    QTest::mouseClick(sheet->findChild<QPushButton *>("Command4"), Qt::LeftButton);
    QVERIFY(!m_windows->isLoaded(WindowId::Skillcalc1));
    QVERIFY(m_windows->isLoaded(WindowId::Main));
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 0);
    QVERIFY(button("Command3")->isEnabled());
}

void MainWindowTest::closingTheMenuLeavesTheChooserUsable()
{
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    QVERIFY(mainWindow()->close());
    FormWindow *chooser = m_windows->window(WindowId::Cselect);
    QVERIFY(chooser && chooser->isVisible());

    QTest::mouseClick(chooser->findChild<QRadioButton *>("op(2)"), Qt::LeftButton);
    QTest::mouseClick(chooser->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    FormWindow *sheet = m_windows->window(WindowId::Skillcalc3);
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
    FormWindow *honor = m_windows->window(WindowId::Honor);
    QVERIFY(honor && honor->isVisible());
    QCOMPARE(honor->findChild<QComboBox *>("Combo1")->count(), 19);
    QCOMPARE(honor->findChild<QComboBox *>("Combo2")->count(), 19);

    QTest::mouseClick(button("Command7"), Qt::LeftButton);
    FormWindow *txtsm = m_windows->window(WindowId::Txtsm);
    QVERIFY(txtsm && txtsm->isVisible());
    QTest::mouseClick(txtsm->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCOMPARE(txtsm->findChild<QLineEdit *>("Text3")->palette().color(QPalette::Text), QColor(255, 3, 51));
    QVERIFY(m_suite->messenger.messages.empty());
}

void MainWindowTest::noticeButtonOnlyShowsItsNotice()
{
    QTest::mouseClick(button("Command9"), Qt::LeftButton);
    QCOMPARE(m_suite->messenger.messages.size(), std::size_t(1));
    QCOMPARE(m_suite->messenger.messages.front(),
             (Message{"준비중인 기능입니다. ㄹ;\r\n좋은 아이디어가 있으시면 제작자 블로그에 댓글 남겨주세요.",
                      MessageKind::Information}));
    for (WindowId id : kAllWindows)
        QCOMPARE(m_windows->isLoaded(id), id == WindowId::Main);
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
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void MainWindowTest::tabReachesEachLinkAndTheKeyOpensIt()
{
    QFETCH(int, key);
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    auto *blog = mainWindow()->findChild<QLabel *>("Label1");
    auto *cafe = mainWindow()->findChild<QLabel *>("Label2");
    const QImage unfocused = blog->grab().toImage();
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
    QCOMPARE(m_suite->links.opened, QStringList{address});
}

void MainWindowTest::aLinkWithoutBrowserShowsItsAddress()
{
    m_suite->links.refuse = true;
    QTest::mouseClick(mainWindow()->findChild<QLabel *>("Label2"), Qt::LeftButton);
    // The address that would have been opened, in full, not the shorter one the label shows.
    QCOMPARE(m_suite->messenger.messages.size(), std::size_t(1));
    QCOMPARE(m_suite->messenger.messages.front(),
             (Message{"웹 브라우저를 열 수 없습니다.\r\n아래 주소를 복사해서 브라우저에서 직접 열어 주세요.\r\n"
                      "https://cafe.example.org/guild-home",
                      MessageKind::Information}));
}

void MainWindowTest::closingTheMenuTakesTheCalculatorWithItAndEnds()
{
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(m_windows->isLoaded(WindowId::Cdamage));
    QVERIFY(mainWindow()->close());
    QVERIFY(!m_windows->isLoaded(WindowId::Cdamage));
    QVERIFY(!m_windows->isLoaded(WindowId::Main));
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 1);
}

void MainWindowTest::closingTheMenuLeavesOtherToolsRunning()
{
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(mainWindow()->close());
    QVERIFY(!m_windows->isLoaded(WindowId::Cdamage));
    QVERIFY(m_windows->isLoaded(WindowId::Honor));
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 0);
    QVERIFY(m_windows->window(WindowId::Honor)->close());
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 1);
}

void MainWindowTest::otherDamageToolsOpenAfreshAndClose_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<WindowId>("tool");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("closeButton");
    // clang-format off
    QTest::newRow("absorb") << "Command2" << WindowId::Absorb << "Text1" << "1000" << "Command2";
    QTest::newRow("combocalc") << "Command5" << WindowId::Combocalc << "Text37" << "30" << "Command3";
    QTest::newRow("m_penalty") << "Command8" << WindowId::MPenalty << "Text1" << "1500" << "Command2";
    // clang-format on
}

void MainWindowTest::otherDamageToolsOpenAfreshAndClose()
{
    QFETCH(QString, menuButton);
    QFETCH(WindowId, tool);
    QFETCH(QString, box);
    QFETCH(QString, defaultText);
    QFETCH(QString, closeButton);

    QTest::mouseClick(button(qPrintable(menuButton)), Qt::LeftButton);
    QPointer<FormWindow> first = m_windows->window(tool);
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->objectName(), toQString(windowName(tool)));
    first->findChild<QLineEdit *>(box)->setText(QStringLiteral("77"));

    QTest::mouseClick(button(qPrintable(menuButton)), Qt::LeftButton);
    FormWindow *second = m_windows->window(tool);
    QVERIFY(second && second != first && second->isVisible());
    QCOMPARE(second->findChild<QLineEdit *>(box)->text(), defaultText);

    QTest::mouseClick(second->findChild<QPushButton *>(closeButton), Qt::LeftButton);
    QVERIFY(!m_windows->isLoaded(tool));
    QVERIFY(m_windows->isLoaded(WindowId::Main));
    QCOMPARE(m_suite->ends, 0);
}

void MainWindowTest::penaltyPrintsTheConfiguredArticle()
{
    QTest::mouseClick(button("Command8"), Qt::LeftButton);
    FormWindow *penalty = m_windows->window(WindowId::MPenalty);
    QVERIFY(penalty != nullptr);
    QTest::mouseClick(penalty->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    const QStringList shown = penalty->findChild<QPlainTextEdit *>("Text2")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 6);
    QCOMPARE(shown[4], QStringLiteral("https://blog.example.org/maker/levels"));
}

void MainWindowTest::closingTheMenuTakesOnlyTheAbsorbCalculatorOfTheOthers()
{
    for (const char *name : {"Command2", "Command5", "Command8"})
        QTest::mouseClick(button(name), Qt::LeftButton);
    QVERIFY(mainWindow()->close());
    QVERIFY(!m_windows->isLoaded(WindowId::Absorb));
    QVERIFY(m_windows->isLoaded(WindowId::Combocalc));
    QVERIFY(m_windows->isLoaded(WindowId::MPenalty));
    QCoreApplication::processEvents();
    QCOMPARE(m_suite->ends, 0);
}

VANTOR_WINDOW_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
