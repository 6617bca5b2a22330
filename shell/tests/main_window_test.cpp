// The main menu driven by its control names: tools open afresh, the notice, the links, the end.
#include "common/app_look.h"
#include "common/clickable_label.h"
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "common/twips.h"
#include "shell/link_opener.h"
#include "shell/main_forms.h"
#include "shell/main_window.h"
#include "shell/suite.h"
#include "shell/window_manager.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vantor;
using testing::RecordingMessenger;

namespace {

class RecordingLinks final : public LinkOpener {
public:
    void open(std::string_view address) override { opened << QString::fromUtf8(address.data(), qsizetype(address.size())); }
    QStringList opened;
};

constexpr AddressSettings kTestAddresses{
    .makerBlog = "https://blog.example.org/m",
    .guildCafeShown = "cafe.example.org/guild",
    .guildCafe = "https://cafe.example.org/guild-home",
    .monsterLevelArticle = "https://blog.example.org/maker/levels",
};

// A tool the main window does not close with it, standing in for one built later.
constexpr std::array kStandInControls = {
    ControlSpec{.kind = ControlKind::Button, .name = "Command2", .rect = {120, 120, 1500, 375}, .text = "닫기"},
};
constexpr FormSpec kHonorStandIn{.name = "honor", .caption = "honor", .clientWidth = 2000, .clientHeight = 1000,
                                 .controls = kStandInControls};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*static_cast<QApplication *>(QCoreApplication::instance())); }
    void init();
    void cleanup();
    void startShowsTheMenuAlone();
    void menuControlsStandWhereTheTableSays();
    void onlyBuiltToolsCanBeOpened();
    void damageButtonOpensAFreshCalculatorEveryTime();
    void noticeButtonOnlyShowsItsNotice();
    void linkLabelsOpenTheirAddresses();
    void closingTheMenuTakesTheCalculatorWithItAndEnds();
    void closingTheMenuLeavesOtherToolsRunning();
    void everyCaptionFits();

private:
    FormWindow *mainWindow() const { return m_windows->window(WindowId::Main); }
    QPushButton *button(const char *name) const { return mainWindow()->findChild<QPushButton *>(name); }

    RecordingMessenger m_messenger;
    RecordingLinks m_links;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<WindowManager> m_windows;
    int m_ends = 0;
    testing::ModalWatchdog m_watchdog;
};

void MainWindowTest::init()
{
    m_messenger.messages.clear();
    m_links.opened.clear();
    m_ends = 0;
    m_services = std::make_unique<Services>(Services{m_messenger, m_links, kTestAddresses});
    m_windows = std::make_unique<WindowManager>([this] { ++m_ends; });
    registerWindows(*m_windows, *m_services);
    m_windows->registerWindow(WindowId::Honor, [] { return new FormWindow(kHonorStandIn); });
    m_windows->show(WindowId::Main);
}

void MainWindowTest::cleanup()
{
    m_windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_watchdog.takeSeen().isEmpty());
}

void MainWindowTest::startShowsTheMenuAlone()
{
    for (WindowId id : kAllWindows)
        QCOMPARE(m_windows->isLoaded(id), id == WindowId::Main);
    QVERIFY(mainWindow()->isVisible());
    QCOMPARE(mainWindow()->windowTitle(), QStringLiteral("도르벤 종합 계산기 Ver. 0.5 by Quolmet (단솔@베가)"));
    QCOMPARE(mainWindow()->size(), QSize(417, 205));
    QVERIFY(!(mainWindow()->windowFlags() & Qt::WindowMinMaxButtonsHint));
}

void MainWindowTest::menuControlsStandWhereTheTableSays()
{
    struct Expected {
        const char *name;
        const char *text;
        TwipRect rect;
    };
    const Expected controls[] = {
        {"Command1", "데미지 계산", {240, 240, 1695, 495}},      {"Command2", "피흡량 계산", {2280, 240, 1695, 495}},
        {"Command3", "스킬 비용 계산", {4320, 240, 1695, 495}},   {"Command4", "스텟 계산", {240, 960, 1695, 495}},
        {"Command5", "누적 데미지 계산", {2280, 960, 1695, 495}}, {"Command6", "명예등급 계산", {4320, 960, 1695, 495}},
        {"Command7", "글자색 확인", {240, 1680, 1695, 495}},      {"Command8", "패널티 계산", {2280, 1680, 1695, 495}},
        {"Command9", "^^", {4320, 1680, 1695, 495}},
        {"Label1", "제작자 Blog : https://blog.example.org/m", {240, 2400, 3495, 255}},
        {"Label2", "MintyFox Guild Cafe : cafe.example.org/guild", {240, 2640, 5895, 255}},
    };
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

void MainWindowTest::onlyBuiltToolsCanBeOpened()
{
    QVERIFY(button("Command1")->isEnabled());
    QVERIFY(button("Command6")->isEnabled());  // the stand-in honor window
    QVERIFY(button("Command9")->isEnabled());
    QVERIFY(button("Command4")->isEnabled());
    for (const char *name : {"Command2", "Command3", "Command5", "Command7", "Command8"})
        QVERIFY2(!button(name)->isEnabled(), name);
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

void MainWindowTest::noticeButtonOnlyShowsItsNotice()
{
    QTest::mouseClick(button("Command9"), Qt::LeftButton);
    QCOMPARE(m_messenger.messages.size(), std::size_t(1));
    QCOMPARE(m_messenger.messages.front(),
             (Message{"준비중인 기능입니다. ㄹ;\r\n좋은 아이디어가 있으시면 제작자 블로그에 댓글 남겨주세요.",
                      MessageKind::Information}));
    for (WindowId id : kAllWindows)
        QCOMPARE(m_windows->isLoaded(id), id == WindowId::Main);
    QVERIFY(m_links.opened.isEmpty());
}

void MainWindowTest::linkLabelsOpenTheirAddresses()
{
    QTest::mouseClick(mainWindow()->findChild<QLabel *>("Label1"), Qt::LeftButton);
    QTest::mouseClick(mainWindow()->findChild<QLabel *>("Label2"), Qt::LeftButton);
    // The cafe label shows a short form but opens the full address.
    QCOMPARE(m_links.opened, (QStringList{"https://blog.example.org/m", "https://cafe.example.org/guild-home"}));
}

void MainWindowTest::closingTheMenuTakesTheCalculatorWithItAndEnds()
{
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(m_windows->isLoaded(WindowId::Cdamage));
    QVERIFY(mainWindow()->close());
    QVERIFY(!m_windows->isLoaded(WindowId::Cdamage));
    QVERIFY(!m_windows->isLoaded(WindowId::Main));
    QCoreApplication::processEvents();
    QCOMPARE(m_ends, 1);
}

void MainWindowTest::closingTheMenuLeavesOtherToolsRunning()
{
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(mainWindow()->close());
    QVERIFY(!m_windows->isLoaded(WindowId::Cdamage));
    QVERIFY(m_windows->isLoaded(WindowId::Honor));
    QCoreApplication::processEvents();
    QCOMPARE(m_ends, 0);
    QVERIFY(m_windows->window(WindowId::Honor)->close());
    QCoreApplication::processEvents();
    QCOMPARE(m_ends, 1);
}

void MainWindowTest::everyCaptionFits()
{
    // With the addresses this build shows players, not the test's own.
    MainWindow window(*m_windows, m_messenger, m_links, builtInAddresses());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList clipped = testing::clippedCaptions(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    testing::saveSnapshot(&window);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
