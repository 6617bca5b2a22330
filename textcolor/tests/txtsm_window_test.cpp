// Drives the chat text colour preview as a player does: the show button, the preview, a refusal.
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "textcolor/tests/colour_number_cases.h"
#include "textcolor/textcolor_windows.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vantor;
using vantor::testing::BuiltWindow;
using vantor::testing::RecordingMessenger;
using vantor::testing::retype;

namespace {

// Must equal the starting text of Text1 in kTxtsmTable; several tests press the show button
// without typing a text and expect this one.
const QString kDefaultText = QStringLiteral("#*#*#*#*#*#*");
const QColor kBlack(0, 0, 0);

// Built and loaded as the window manager does when the menu opens the preview.
struct OpenWindow : BuiltWindow {
    // Load::Run matters because the window fills its colour table in loadHandler(); without that
    // step every entry would keep its initial value. A test that needs a messenger of its own
    // passes it as shownBy.
    explicit OpenWindow(Messenger *shownBy = nullptr)
        : BuiltWindow([](BuiltWindow &built) { return textColourWindows(built.messages); }, "txtsm", Load::Run, shownBy)
    {
    }
    QLineEdit *text() const { return get<QLineEdit>(QStringLiteral("Text1")); }
    QLineEdit *colourNumber() const { return get<QLineEdit>(QStringLiteral("Text2")); }
    QLineEdit *preview() const { return get<QLineEdit>(QStringLiteral("Text3")); }
    // A real mouse click, so the button's connection to the preview is tested along with the
    // preview itself.
    void pressShow() const { QTest::mouseClick(get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton); }
    // The colour set in the palette, which can be read without drawing the window. pixelsOf()
    // checks what is really painted.
    QColor previewColour() const { return preview()->palette().color(QPalette::Text); }
    QColor previewBackground() const { return preview()->palette().color(QPalette::Base); }
};

// How many pixels of the box as drawn have exactly that colour.
int pixelsOf(QWidget *box, const QColor &colour)
{
    // grab() renders the box into an image of its own, so other windows on the screen cannot
    // change the count.
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
    return count;
}

}  // namespace

// Each test builds its own OpenWindow, so a colour, font or text left by one test cannot reach the
// next.
class TxtsmWindowTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void opensWithItsDefaults();
    void showWritesTheTextBoldInItsColour_data();
    void showWritesTheTextBoldInItsColour();
    void previewIsDrawnInItsColourOnBlack();
    void textTakesAtMost79Characters();
    void refusedLeavesThePreviewAsItWas_data();
    void refusedLeavesThePreviewAsItWas();
    void enterInABoxShows();
};

// The state before the first press: the inputs hold the table's defaults, while the preview is
// empty, already black and not yet bold.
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
    // Entry 12 is black like the box, so the text cannot be seen. The test reads the box's text
    // and palette, which still show that it was written.
    QTest::newRow("12: black on black, still there") << QStringLiteral("안 보임") << "12" << kBlack;
    QTest::newRow("1e1 is entry 10") << QStringLiteral("파란 글") << "1e1" << QColor(68, 140, 255);
    QTest::newRow("76.5 is entry 76") << kDefaultText << "76.5" << QColor(251, 255, 255);
    // An empty text is not refused: the preview is cleared but still takes the colour and the bold
    // font.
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

    open.pressShow();

    // No message means the number was accepted, so the checks below look at a new preview and not
    // at one left unchanged.
    QVERIFY(open.messenger.messages.empty());
    QCOMPARE(open.preview()->text(), text);
    QCOMPARE(open.previewColour(), colour);
    QVERIFY(open.preview()->font().bold());
    QCOMPARE(open.previewBackground(), kBlack);
    // Showing only reads the two input boxes. The number stays as typed, so "76.5" is not replaced
    // by 76.
    QCOMPARE(open.text()->text(), text);
    QCOMPARE(open.colourNumber()->text(), number);
}

void TxtsmWindowTest::previewIsDrawnInItsColourOnBlack()
{
    OpenWindow open;
    open->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.window()));
    // The solid blocks give pixels of the full text colour, where thin strokes may consist only of
    // blends with the background.
    retype(open.text(), QStringLiteral("■■■■ 글자색"));
    retype(open.colourNumber(), QStringLiteral("3"));
    const QColor green(33, 208, 0);
    // Typing alone must not colour the preview. With no green before the press, any green counted
    // afterwards comes from the show button.
    QCOMPARE(pixelsOf(open.preview(), green), 0);

    open.pressShow();

    // The glyphs carry the colour itself (not only blends of it), and the box stays black.
    QVERIFY(pixelsOf(open.preview(), green) > 20);
    QVERIFY(pixelsOf(open.preview(), kBlack) > open.preview()->width() * open.preview()->height() / 2);
    testing::saveSnapshot(open.window());
}

// The limit is the maxLength of Text1 in the table. Of 100 characters typed the first 79 stay, and
// the preview shows exactly those.
void TxtsmWindowTest::textTakesAtMost79Characters()
{
    OpenWindow open;
    const QString typed = QString(100, QLatin1Char('a'));
    retype(open.text(), typed);
    QCOMPARE(open.text()->text(), typed.left(79));

    open.pressShow();

    QCOMPARE(open.preview()->text(), typed.left(79));
}

void TxtsmWindowTest::refusedLeavesThePreviewAsItWas_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");

    // One refusal; the colour numbers' own test goes through every one.
    QTest::newRow("77.4") << "77.4" << toQString(colour_number_cases::kOutOfRange);
}

// Shows one valid preview first, then changes both inputs and has the number refused. A window
// that updated any part of the preview before checking the number would fail here.
void TxtsmWindowTest::refusedLeavesThePreviewAsItWas()
{
    QFETCH(QString, number);
    QFETCH(QString, message);

    // The program's own message box.
    MessageBoxMessenger messenger;
    testing::MessageBoxAnswerer player;
    // Declared after the messenger so that it is destroyed first; the window keeps a reference to
    // its messenger.
    OpenWindow open(&messenger);
    QVERIFY(open.show());
    // Entry 3 is green, which differs from the default entry 0, so a preview reset to the defaults
    // would be noticed.
    retype(open.colourNumber(), QStringLiteral("3"));
    open.pressShow();
    // The new text makes the old preview recognisable: if the refused press wrote the text anyway,
    // the preview would no longer hold the default.
    retype(open.text(), QStringLiteral("새 글"));
    retype(open.colourNumber(), number);

    testing::pressAndCheckRefusedInBox(*open, "Command1", player, message);
    // The preview keeps the text of the last one shown, in its colour and bold.
    QCOMPARE(open.preview()->text(), kDefaultText);
    QCOMPARE(open.previewColour(), QColor(33, 208, 0));
    QVERIFY(open.preview()->font().bold());
    // The refused input stays in its boxes, so the player can correct it without typing it again.
    QCOMPARE(open.text()->text(), QStringLiteral("새 글"));
    QCOMPARE(open.colourNumber()->text(), number);
}

// The key goes to the colour number box and not to the button, so this depends on the window
// passing Enter on to the show button. With the defaults untouched, the result is entry 0's red.
void TxtsmWindowTest::enterInABoxShows()
{
    OpenWindow open;
    QTest::keyClick(open.colourNumber(), Qt::Key_Return);
    QCOMPARE(open.preview()->text(), kDefaultText);
    QCOMPARE(open.previewColour(), QColor(255, 3, 51));
}

VANTOR_WINDOW_TEST_MAIN(TxtsmWindowTest)
#include "txtsm_window_test.moc"
