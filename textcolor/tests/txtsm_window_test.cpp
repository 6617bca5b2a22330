// Drives the chat text colour preview as a player does: its layout, the show and close buttons.
#include "common/app_look.h"
#include "common/tests/ui_test_support.h"
#include "common/twips.h"
#include "textcolor/txtsm_window.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace vantor;
using vantor::testing::ModalWatchdog;
using vantor::testing::RecordingMessenger;
using vantor::testing::retype;
using vantor::testing::shownText;

namespace {

const QString kDefaultText = QStringLiteral("#*#*#*#*#*#*");
const QColor kBlack(0, 0, 0);


// Built and loaded as the window manager does when the menu opens the preview.
struct OpenWindow {
    RecordingMessenger messenger;
    std::unique_ptr<TxtsmWindow> window;

    OpenWindow() : window(std::make_unique<TxtsmWindow>(messenger)) { window->loadHandler(); }
    QLineEdit *box(const char *name) const { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QLineEdit *text() const { return box("Text1"); }
    QLineEdit *colourNumber() const { return box("Text2"); }
    QLineEdit *preview() const { return box("Text3"); }
    void show() const { QTest::mouseClick(window->findChild<QPushButton *>("Command1"), Qt::LeftButton); }
    QColor previewColour() const { return preview()->palette().color(QPalette::Text); }
    QColor previewBackground() const { return preview()->palette().color(QPalette::Base); }
};


// How many pixels of the box as drawn have exactly that colour.
int pixelsOf(QWidget *box, const QColor &colour)
{
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
    return count;
}

}  // namespace

class TxtsmWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void opensWithItsDefaults();
    void showWritesTheTextBoldInItsColour_data();
    void showWritesTheTextBoldInItsColour();
    void previewIsDrawnInItsColourOnBlack();
    void textTakesAtMost79Characters();
    void refusedLeavesThePreviewAsItWas_data();
    void refusedLeavesThePreviewAsItWas();
    void enterInABoxShows();
    void closeButtonHidesAndUnloads();
    void captionsFitAndEveryControlHasAName();

private:
    ModalWatchdog watchdog;
};

void TxtsmWindowTest::initTestCase()
{
    applyApplicationLook(*static_cast<QApplication *>(QCoreApplication::instance()));
}

void TxtsmWindowTest::cleanup()
{
    QVERIFY(watchdog.takeSeen().isEmpty());
}

void TxtsmWindowTest::window()
{
    OpenWindow open;
    QCOMPARE(open.window->objectName(), QStringLiteral("txtsm"));
    QCOMPARE(open.window->windowTitle(), QStringLiteral("글자색 확인"));
    // 9255 × 2700 twips, and the player cannot resize it.
    QCOMPARE(open.window->size(), QSize(617, 180));
    QCOMPARE(open.window->minimumSize(), open.window->maximumSize());
    QVERIFY(!(open.window->windowFlags() & Qt::WindowMinMaxButtonsHint));
}

void TxtsmWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("buddy");  // for a label: the box a screen reader announces it with

    const auto row = [](const char *name, const char *type, const char *parent, const char *text, QRect twips,
                        const char *buddy = "") {
        QTest::newRow(name) << name << type << parent << QString::fromUtf8(text) << twips << buddy;
    };
    row("Frame1", "vantor::FormFrame", "txtsm", "기본 입력 사항", {120, 120, 9015, 1095});
    row("Label1", "QLabel", "Frame1", "입력할 문자 : ", {240, 400, 1095, 255}, "Text1");
    row("Text1", "vantor::FormTextBox", "Frame1", "#*#*#*#*#*#*", {1440, 360, 7335, 270});
    row("Label2", "QLabel", "Frame1", "색상 번호 : ", {240, 765, 1095, 255}, "Text2");
    row("Text2", "vantor::FormTextBox", "Frame1", "0", {1440, 720, 615, 270});
    row("Frame2", "vantor::FormFrame", "txtsm", "", {120, 1320, 9015, 735});
    row("Label3", "QLabel", "Frame2", "출력 결과 : ", {240, 280, 1095, 255}, "Text3");
    row("Text3", "vantor::FormTextBox", "Frame2", "", {1440, 240, 7335, 270});
    row("Command1", "vantor::CommandButton", "txtsm", "출력하기", {2640, 2160, 1455, 375});
    row("Command2", "vantor::CommandButton", "txtsm", "닫기", {5160, 2160, 1455, 375});
}

void TxtsmWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(QString, buddy);

    OpenWindow open;
    const QWidget *control = open.window->findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), type);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(shownText(control), text);
    const PixelRect px = toPixels({twips.x(), twips.y(), twips.width(), twips.height()});
    QCOMPARE(control->geometry(), QRect(px.x, px.y, px.width, px.height));
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        QVERIFY(label->buddy() != nullptr);
        QCOMPARE(label->buddy()->objectName(), buddy);
    }
}

void TxtsmWindowTest::opensWithItsDefaults()
{
    OpenWindow open;
    QCOMPARE(open.text()->text(), kDefaultText);
    QCOMPARE(open.text()->maxLength(), 79);
    QCOMPARE(open.colourNumber()->text(), QStringLiteral("0"));
    QCOMPARE(open.preview()->text(), QString());
    QCOMPARE(open.previewBackground(), kBlack);
    QVERIFY(!open.preview()->font().bold());  // bold from the first preview on
}

void TxtsmWindowTest::showWritesTheTextBoldInItsColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("defaults: red") << kDefaultText << "0" << QColor(255, 3, 51);
    QTest::newRow("48 is the red of 0") << kDefaultText << "48" << QColor(255, 3, 51);
    QTest::newRow("12: black on black, still there") << QStringLiteral("안 보임") << "12" << kBlack;
    QTest::newRow("1e1 is entry 10") << QStringLiteral("파란 글") << "1e1" << QColor(68, 140, 255);
    QTest::newRow("76.5 is entry 76") << kDefaultText << "76.5" << QColor(251, 255, 255);
    QTest::newRow("empty text still takes the colour") << QString() << "3" << QColor(33, 208, 0);
}

void TxtsmWindowTest::showWritesTheTextBoldInItsColour()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(QColor, colour);

    OpenWindow open;
    retype(open.text(), text);
    retype(open.colourNumber(), number);

    open.show();

    QVERIFY(open.messenger.messages.empty());
    QCOMPARE(open.preview()->text(), text);
    QCOMPARE(open.previewColour(), colour);
    QVERIFY(open.preview()->font().bold());
    QCOMPARE(open.previewBackground(), kBlack);
    QCOMPARE(open.text()->text(), text);
    QCOMPARE(open.colourNumber()->text(), number);
}

void TxtsmWindowTest::previewIsDrawnInItsColourOnBlack()
{
    OpenWindow open;
    open.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.window.get()));
    retype(open.text(), QStringLiteral("■■■■ 글자색"));
    retype(open.colourNumber(), QStringLiteral("3"));
    const QColor green(33, 208, 0);
    QCOMPARE(pixelsOf(open.preview(), green), 0);

    open.show();

    // The glyphs carry the colour itself (not only blends of it), and the box stays black.
    QVERIFY(pixelsOf(open.preview(), green) > 20);
    QVERIFY(pixelsOf(open.preview(), kBlack) > open.preview()->width() * open.preview()->height() / 2);
    testing::saveSnapshot(open.window.get());
}

void TxtsmWindowTest::textTakesAtMost79Characters()
{
    OpenWindow open;
    const QString typed = QString(100, QLatin1Char('a'));
    retype(open.text(), typed);
    QCOMPARE(open.text()->text(), typed.left(79));

    open.show();

    QCOMPARE(open.preview()->text(), typed.left(79));
}

void TxtsmWindowTest::refusedLeavesThePreviewAsItWas_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters") << "abc" << "색상번호는 숫자로만 입력해야 합니다.";
    QTest::newRow("empty") << "" << "색상번호는 숫자로만 입력해야 합니다.";
    QTest::newRow("-0.2") << "-0.2" << "색상번호가 음수가 되서는 안됩니다.";
    QTest::newRow("77.4") << "77.4" << "색상번호는 0~77번 까지입니다.";
    QTest::newRow("beyond a double") << "1e400" << "색상번호는 0~77번 까지입니다.";
}

void TxtsmWindowTest::refusedLeavesThePreviewAsItWas()
{
    QFETCH(QString, number);
    QFETCH(QString, message);

    OpenWindow open;
    retype(open.colourNumber(), QStringLiteral("3"));
    open.show();
    retype(open.text(), QStringLiteral("새 글"));
    retype(open.colourNumber(), number);

    open.show();

    QCOMPARE(open.messenger.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(open.messenger.messages[0].text), message);
    QVERIFY(open.messenger.messages[0].kind == MessageKind::Error);
    QCOMPARE(open.preview()->text(), kDefaultText);
    QCOMPARE(open.previewColour(), QColor(33, 208, 0));
    QVERIFY(open.preview()->font().bold());
    QCOMPARE(open.text()->text(), QStringLiteral("새 글"));
    QCOMPARE(open.colourNumber()->text(), number);
}

void TxtsmWindowTest::enterInABoxShows()
{
    OpenWindow open;
    QTest::keyClick(open.colourNumber(), Qt::Key_Return);
    QCOMPARE(open.preview()->text(), kDefaultText);
    QCOMPARE(open.previewColour(), QColor(255, 3, 51));
}

void TxtsmWindowTest::closeButtonHidesAndUnloads()
{
    OpenWindow open;
    QSignalSpy unload(open.window.get(), &FormWindow::unloadRequested);
    open.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.window.get()));

    QTest::mouseClick(open.window->findChild<QPushButton *>("Command2"), Qt::LeftButton);

    QVERIFY(open.window->isHidden());
    QCOMPARE(unload.count(), 1);
}

void TxtsmWindowTest::captionsFitAndEveryControlHasAName()
{
    OpenWindow open;
    open.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.window.get()));

    const QStringList clipped = testing::clippedCaptions(open.window.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList unnamed = testing::unnamedControls(open.window.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(" "))));
}

QTEST_MAIN(TxtsmWindowTest)
#include "txtsm_window_test.moc"
