// Under a dark desktop palette every window and message box still draws in the light look: the
// links readable, the text and check boxes white, the check box pictures visible on their buttons.
#include "common/app_look.h"
#include "common/form_window.h"
#include "common/messenger.h"
#include "common/tests/ui_test_support.h"
#include "shell/link_opener.h"
#include "shell/suite.h"
#include "shell/tests/pixel_support.h"
#include "shell/window_manager.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <map>
#include <memory>

Q_DECLARE_METATYPE(vantor::WindowId)

using namespace vantor;
using vantor::testing::contrast;
using vantor::testing::mostCommonColour;
using vantor::testing::picture;

namespace {

class NoLinks final : public LinkOpener {
public:
    void open(std::string_view, std::function<void()>) override {}
};

// The colours a dark GTK theme gives the application.
QPalette darkDesktopPalette()
{
    const QColor text(0xf0, 0xf0, 0xf0);
    const QColor window(0x32, 0x32, 0x32);
    return QPalette(text, window, QColor(0x4b, 0x4b, 0x4b), QColor(0x1e, 0x1e, 0x1e), QColor(0x26, 0x26, 0x26), text,
                    Qt::white, QColor(0x24, 0x24, 0x24), window);
}

}  // namespace

class LightLookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowDrawsAsInTheLightLook_data();
    void everyWindowDrawsAsInTheLightLook();
    void messageBoxesDrawAsInTheLightLook();
    void theLinksAreReadable();
    void textAndCheckBoxesAreWhite();
    void thePicturesStandOutOnTheirButtons_data();
    void thePicturesStandOutOnTheirButtons();

private:
    FormWindow *load(WindowId id)
    {
        m_windows->load(id);
        return m_windows->window(id);
    }

    testing::RecordingMessenger m_messenger;
    NoLinks m_links;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<WindowManager> m_windows;
    std::map<WindowId, QImage> m_lightWindows;
    QImage m_lightMessage;
};

void LightLookTest::initTestCase()
{
    auto &app = *static_cast<QApplication *>(QCoreApplication::instance());
    m_services = std::make_unique<Services>(Services{m_messenger, m_links, builtInAddresses()});
    m_windows = std::make_unique<WindowManager>([] {});
    registerWindows(*m_windows, *m_services);

    // Every window and a message box as the toolkit draws them with its own light palette, the
    // one the offscreen platform gives.
    app.setFont(interfaceFont());
    for (WindowId id : kAllWindows) {
        m_lightWindows[id] = picture(load(id));
        m_windows->unload(id);
    }
    const std::unique_ptr<QMessageBox> box(createMessageBox(QStringLiteral("주소"), MessageKind::Information));
    m_lightMessage = picture(box.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Then the desktop turns dark, as its theme does before any window is built, and the
    // program applies its look as it starts.
    app.setPalette(darkDesktopPalette());
    applyApplicationLook(app);
}

void LightLookTest::everyWindowDrawsAsInTheLightLook_data()
{
    QTest::addColumn<WindowId>("id");
    for (WindowId id : kAllWindows)
        QTest::newRow(windowName(id).data()) << id;
}

void LightLookTest::everyWindowDrawsAsInTheLightLook()
{
    QFETCH(WindowId, id);
    QCOMPARE(picture(load(id)), m_lightWindows.at(id));
    m_windows->unload(id);
}

void LightLookTest::messageBoxesDrawAsInTheLightLook()
{
    const std::unique_ptr<QMessageBox> box(createMessageBox(QStringLiteral("주소"), MessageKind::Information));
    QCOMPARE(picture(box.get()), m_lightMessage);
}

void LightLookTest::theLinksAreReadable()
{
    FormWindow *menu = load(WindowId::Main);
    const QImage shown = picture(menu);
    for (const char *name : {"Label1", "Label2"}) {
        auto *label = menu->findChild<QLabel *>(name);
        const QColor text = label->palette().color(QPalette::WindowText);
        QCOMPARE(text, QColor(0, 0, 255));
        const double ratio = contrast(text, mostCommonColour(shown, label->geometry()));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(name).arg(ratio)));
    }
    m_windows->unload(WindowId::Main);
}

void LightLookTest::textAndCheckBoxesAreWhite()
{
    FormWindow *rotation = load(WindowId::Combocalc);
    const QImage shown = picture(rotation);
    // Inside the frame, right of the text.
    auto *box = rotation->findChild<QLineEdit *>("Text44");
    const QRect inside = box->geometry();
    QCOMPARE(QColor(shown.pixel(box->mapTo(rotation, QPoint(inside.width() - 4, inside.height() / 2)))),
             QColor(Qt::white));
    // The middle of an unticked check box's indicator.
    auto *check = rotation->findChild<QCheckBox *>("sk(0)");
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    QCOMPARE(QColor(shown.pixel(check->mapTo(rotation, indicator.center()))), QColor(Qt::white));
    m_windows->unload(WindowId::Combocalc);
}

void LightLookTest::thePicturesStandOutOnTheirButtons_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("button");
    QTest::newRow("rotation: tick all") << WindowId::Combocalc << "Command4";
    QTest::newRow("rotation: untick all") << WindowId::Combocalc << "Command5";
    QTest::newRow("skill sheet: clear") << WindowId::Skillcalc1 << "Command5";
}

void LightLookTest::thePicturesStandOutOnTheirButtons()
{
    QFETCH(WindowId, id);
    QFETCH(QString, button);
    auto *pictureButton = load(id)->findChild<QPushButton *>(button);
    const QImage shown = picture(pictureButton);
    // The darkest part of the picture (its edge or its tick) against the button's face, by the
    // 3 : 1 that guidelines ask of a control's parts.
    QRect area(QPoint(0, 0), pictureButton->iconSize());
    area.moveCenter(shown.rect().center());
    QColor darkest(Qt::white);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shown.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = QColor(shown.pixel(x, y));
    const QColor face = mostCommonColour(shown, shown.rect().adjusted(2, 2, -2, -2), area);
    const double ratio = contrast(darkest, face);
    QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1 : 1").arg(ratio)));
    m_windows->unload(id);
}

QTEST_MAIN(LightLookTest)
#include "light_look_test.moc"
