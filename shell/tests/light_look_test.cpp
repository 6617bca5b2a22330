// Under a dark desktop palette every window and message box still draws in the light look: the
// links readable, the text and check boxes white, the check box pictures visible on their buttons.
#include "common/app_look.h"
#include "common/form_window.h"
#include "common/messenger.h"
#include "common/tests/ui_test_support.h"
#include "shell/tests/pixel_support.h"
#include "shell/tests/suite_test_support.h"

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

using namespace vantor;
using vantor::testing::contrast;
using vantor::testing::mostCommonColour;
using vantor::testing::picture;

namespace {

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
    FormWindow *load(const QString &window)
    {
        m_windows->load(testing::nameOf(window));
        return m_windows->window(testing::nameOf(window));
    }
    void unload(const QString &window) { m_windows->unload(testing::nameOf(window)); }

    std::unique_ptr<testing::SuiteFixture> m_suite;
    WindowManager *m_windows = nullptr;
    std::map<QString, QImage> m_lightWindows;
    QImage m_lightMessage;
};

void LightLookTest::initTestCase()
{
    auto &app = *static_cast<QApplication *>(QCoreApplication::instance());
    m_suite = std::make_unique<testing::SuiteFixture>();
    m_windows = &m_suite->windows();

    // Every window and a message box as the toolkit draws them with its own light palette, the
    // one the offscreen platform gives.
    app.setFont(interfaceFont());
    for (const WindowEntry &entry : m_suite->catalogue()) {
        const QString window = toQString(entry.name);
        m_lightWindows[window] = picture(load(window));
        unload(window);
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
    testing::addEveryWindowRows("id");
}

void LightLookTest::everyWindowDrawsAsInTheLightLook()
{
    QFETCH(QString, id);
    QCOMPARE(picture(load(id)), m_lightWindows.at(id));
    unload(id);
}

void LightLookTest::messageBoxesDrawAsInTheLightLook()
{
    const std::unique_ptr<QMessageBox> box(createMessageBox(QStringLiteral("주소"), MessageKind::Information));
    QCOMPARE(picture(box.get()), m_lightMessage);
}

void LightLookTest::theLinksAreReadable()
{
    FormWindow *menu = load(QStringLiteral("main"));
    const QImage shown = picture(menu);
    for (const char *name : {"Label1", "Label2"}) {
        auto *label = menu->findChild<QLabel *>(name);
        const QColor text = label->palette().color(QPalette::WindowText);
        QCOMPARE(text, QColor(0, 0, 255));
        const double ratio = contrast(text, mostCommonColour(shown, label->geometry()));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(name).arg(ratio)));
    }
    unload(QStringLiteral("main"));
}

void LightLookTest::textAndCheckBoxesAreWhite()
{
    FormWindow *rotation = load(QStringLiteral("combocalc"));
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
    unload(QStringLiteral("combocalc"));
}

void LightLookTest::thePicturesStandOutOnTheirButtons_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("button");
    QTest::newRow("rotation: tick all") << "combocalc"
                                        << "Command4";
    QTest::newRow("rotation: untick all") << "combocalc"
                                          << "Command5";
    QTest::newRow("skill sheet: clear") << "skillcalc1"
                                        << "Command5";
}

void LightLookTest::thePicturesStandOutOnTheirButtons()
{
    QFETCH(QString, id);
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
    unload(id);
}

QTEST_MAIN(LightLookTest)
#include "light_look_test.moc"
