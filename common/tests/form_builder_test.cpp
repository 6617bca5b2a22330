// The builder and the window base on small fixture tables.
#include "common/clickable_label.h"
#include "common/form_controls.h"
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <array>
#include <memory>

using namespace vantor;

namespace {

// clang-format off
constexpr std::array kFixtureControls = {
    ControlRow{.kind = ControlKind::Frame, .name = "Frame1", .rect = {120, 120, 3000, 1500}, .text = "입력"},
    ControlRow{.kind = ControlKind::Label, .name = "Label1", .parent = "Frame1", .rect = {120, 285, 1500, 255},
               .text = "레벨 :", .buddy = "Text1"},
    ControlRow{.kind = ControlKind::TextBox, .name = "Text1", .parent = "Frame1", .rect = {2040, 240, 855, 270}, .text = "1"},
    ControlRow{.kind = ControlKind::TextBox, .name = "Text2", .parent = "Frame1", .rect = {2040, 600, 855, 270}, .text = "2"},
    ControlRow{.kind = ControlKind::MultiLineTextBox, .name = "Text3", .rect = {3240, 120, 1500, 1500}},
    ControlRow{.kind = ControlKind::Button, .name = "op(0)", .rect = {120, 1740, 1500, 375}, .text = "계산하기"},
    ControlRow{.kind = ControlKind::Label, .name = "Label2", .rect = {1740, 1740, 1500, 255}, .text = "link",
               .textColour = Rgb{0, 0, 255}, .clickable = true},
};
// clang-format on

constexpr WindowTable kFixture{
    .name = "fixture", .caption = "시험 창", .clientWidth = 4860, .clientHeight = 2250, .controls = kFixtureControls};

// A window whose one button counts its presses, with Enter wired to it in one of the window
// base's two ways: in the text boxes, or anywhere no control takes Enter for itself.
class CountingWindow : public FormWindow {
public:
    enum class Enter { InTextBoxes, Anywhere };
    CountingWindow(const WindowTable &table, std::string_view buttonName, Enter enter) : FormWindow(table)
    {
        // The base class has built the controls by now, so the button can be looked up; buttonName
        // must be a button of the given table.
        auto *button = form().get<QPushButton>(buttonName);
        connect(button, &QPushButton::clicked, this, [this] { ++presses; });
        if (enter == Enter::InTextBoxes)
            pressOnEnter(button);
        else
            pressOnEnterAnywhere(button);
    }
    using FormWindow::closeByButton;
    // Counts clicked signals, not keys, so one key that reached the button by two ways would show
    // as 2.
    int presses = 0;
};

class FixtureWindow : public CountingWindow {
public:
    // Enter is wired to the button from the text boxes alone, which makes this window the
    // counterpart of EnterAnywhereWindow below.
    FixtureWindow() : CountingWindow(kFixture, "op(0)", Enter::InTextBoxes) {}
};

// One of each kind that the tools need beyond the plain ones, with their flags.
// clang-format off
constexpr std::array kKindControls = {
    ControlRow{.kind = ControlKind::Frame, .name = "Frame1", .rect = {120, 120, 4000, 1500}, .text = "직업 선택"},
    ControlRow{.kind = ControlKind::OptionButton, .name = "op(0)", .parent = "Frame1", .rect = {240, 480, 1800, 255},
               .text = "워리어", .checked = true},
    ControlRow{.kind = ControlKind::OptionButton, .name = "op(1)", .parent = "Frame1", .rect = {2040, 480, 1800, 255},
               .text = "블레이더"},
    ControlRow{.kind = ControlKind::CheckBox, .name = "sk(0)", .parent = "Frame1", .rect = {240, 960, 1800, 255},
               .text = "1번 스킬"},
    ControlRow{.kind = ControlKind::CheckBox, .name = "sk(1)", .parent = "Frame1", .rect = {2040, 960, 900, 375},
               .text = "아이즈 오브 마인드", .wordWrap = true},
    ControlRow{.kind = ControlKind::Label, .name = "Label1", .rect = {120, 1740, 1300, 255}, .text = "현재 등급 :",
               .buddy = "Combo1"},
    ControlRow{.kind = ControlKind::ComboBox, .name = "Combo1", .rect = {1560, 1700, 735, 300}, .text = "1"},
    ControlRow{.kind = ControlKind::Label, .name = "Label2", .rect = {120, 2100, 1300, 255}, .text = "입력할 문자 :",
               .buddy = "Text1"},
    ControlRow{.kind = ControlKind::TextBox, .name = "Text1", .rect = {1560, 2100, 2000, 270}, .text = "0123456789",
               .textColour = Rgb{255, 3, 51}, .backColour = Rgb{0, 0, 0}, .bold = true, .maxLength = 5},
    ControlRow{.kind = ControlKind::MultiLineTextBox, .name = "text1", .rect = {4200, 120, 2000, 1500},
               .verticalScrollBar = true, .accessibleName = "계산 결과"},
    ControlRow{.kind = ControlKind::PictureButton, .name = "Command4", .rect = {4200, 1740, 375, 375},
               .picture = Picture::TickedBox, .accessibleName = "모두 선택"},
    ControlRow{.kind = ControlKind::PictureButton, .name = "Command5", .rect = {4800, 1740, 375, 375},
               .picture = Picture::EmptyBox, .accessibleName = "모두 해제"},
};
// clang-format on

constexpr WindowTable kKinds{
    .name = "kinds", .caption = "종류", .clientWidth = 6400, .clientHeight = 2600, .controls = kKindControls};

// The kinds fixture with its ticked picture button as the one that Enter presses anywhere.
class EnterAnywhereWindow : public CountingWindow {
public:
    // Command5 stays unwired, so the tests can tell a button that takes Enter for itself from the
    // one the window presses.
    EnterAnywhereWindow() : CountingWindow(kKinds, "Command4", Enter::Anywhere) {}
};

// Rows of the image that hold ink clearly darker than the background, in one column range.
QList<int> inkRows(const QImage &image, int fromX, int toX)
{
    // The middle pixel stands for the background, so it must be free of ink in the image passed
    // in.
    const int background = qGray(image.pixel(image.width() / 2, image.height() / 2));
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            // A margin of 24 grey levels skips faint smoothing: on a background of 240, a pixel
            // counts from 215 down. Rows are searched over the full height, so anything drawn
            // lower in the same columns counts too.
            if (qGray(image.pixel(x, y)) < background - 24) {
                rows << y;
                // One dark pixel is enough, and leaving here lists the row once. Callers rely on
                // rows that rise without repeats, for front() and back() and for finding runs.
                break;
            }
        }
    }
    return rows;
}

}  // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once per row of its
// _data partner. Each test builds its own windows, so no test depends on what another left behind.
class FormBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void controlsCarryTheirTableNamesPlacesAndTexts();
    void labelsNameTheirBoxesAndTabFollowsTheTable();
    void enterInABoxPressesTheButton();
    void closingAsksToBeUnloaded();
    void aTableMadeInALoopNeedNotOutliveItsForm();
    void enterOrSpaceOnAFocusedButtonPressesIt_data();
    void enterOrSpaceOnAFocusedButtonPressesIt();
    void enterAnywherePressesTheWindowsButton_data();
    void enterAnywherePressesTheWindowsButton();
    void enterReachingAFrameOrTheWindowPressesTheButton();
    void checkAndOptionReactAnywhereInTheirRectangle();
    void comboBoxKeepsItsListAndText();
    void textBoxFlags();
    void pictureButtonsShowTheirDrawnPicture();
    void pictureButtonsShowTheirNameAsATooltip();
    void frameCaptionSitsOnTheBorderLine();
    void aLongButtonCaptionBreaksIntoLines();
    void captionsAreCheckedInTheRoomTheyAreDrawnIn_data();
    void captionsAreCheckedInTheRoomTheyAreDrawnIn();
    void everyReachableControlHasAName();
};

void FormBuilderTest::controlsCarryTheirTableNamesPlacesAndTexts()
{
    FixtureWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("fixture"));
    QCOMPARE(window.windowTitle(), QStringLiteral("시험 창"));
    // The table counts in twips, 15 to a pixel: 4860 / 15 = 324 and 2250 / 15 = 150.
    QCOMPARE(window.size(), QSize(324, 150));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));

    auto *frame = window.findChild<QGroupBox *>("Frame1");
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(8, 8, 200, 100));
    // Inside a frame, places count from the frame's outer corner.
    auto *box = window.findChild<QLineEdit *>("Text1");
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), frame);
    // 2040 / 15 = 136 and 240 / 15 = 16. The frame's own offset of 8 must not be added, since
    // geometry() is relative to the parent.
    QCOMPARE(box->geometry(), QRect(136, 16, 57, 18));
    QCOMPARE(box->text(), QStringLiteral("1"));
    QVERIFY(window.findChild<QPlainTextEdit *>("Text3"));
    auto *button = window.findChild<QPushButton *>("op(0)");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("계산하기"));
    // Searching by the derived type gives null if the row's clickable flag had produced a plain
    // label.
    auto *link = window.findChild<ClickableLabel *>("Label2");
    QVERIFY(link);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The spy records only what is emitted after it is made, so it has to come before the click.
    QSignalSpy clicks(link, &ClickableLabel::clicked);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void FormBuilderTest::labelsNameTheirBoxesAndTabFollowsTheTable()
{
    FixtureWindow window;
    // The label's row comes before that of Text1, so the link by name can be made only once both
    // controls exist.
    QCOMPARE(window.findChild<QLabel *>("Label1")->buddy(), window.findChild<QLineEdit *>("Text1"));
    auto *first = window.findChild<QLineEdit *>("Text1");
    // nextInFocusChain() gives the very next widget, whether or not it accepts focus, so this also
    // shows that nothing stands between the two boxes.
    QCOMPARE(first->nextInFocusChain(), window.findChild<QLineEdit *>("Text2"));
    // Text2 is inside the frame and Text3 outside it: the order follows the rows across parents.
    QCOMPARE(window.findChild<QLineEdit *>("Text2")->nextInFocusChain(), window.findChild<QPlainTextEdit *>("Text3"));
}

void FormBuilderTest::enterInABoxPressesTheButton()
{
    FixtureWindow window;
    // Return and keypad Enter are different keys in Qt, so each is tried, and in different boxes.
    // They are sent straight to the box, so the window need not be shown.
    QTest::keyClick(window.findChild<QLineEdit *>("Text2"), Qt::Key_Return);
    QTest::keyClick(window.findChild<QLineEdit *>("Text1"), Qt::Key_Enter);
    QCOMPARE(window.presses, 2);
}

void FormBuilderTest::closingAsksToBeUnloaded()
{
    FixtureWindow window;
    window.show();
    QSignalSpy unloads(&window, &FormWindow::unloadRequested);
    window.closeByButton();
    // Closing hides the window and asks for the unload, but the object lives on, which is why it
    // can be shown again below.
    QVERIFY(window.isHidden());
    QCOMPARE(unloads.count(), 1);
    window.show();
    window.close();
    // The spy keeps counting from the first close, so 2 means one request from closeByButton() and
    // one from close().
    QCOMPARE(unloads.count(), 2);
}

void FormBuilderTest::aTableMadeInALoopNeedNotOutliveItsForm()
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Declared after the widget it is built on, so it is destroyed first when the test ends.
    std::unique_ptr<Form> form;
    {
        std::vector<std::string> names;
        std::vector<ControlRow> controls;
        names.reserve(12);
        // All names are made before any row takes a view of them: a vector that grows moves its
        // strings, and views of short ones could then dangle.
        for (int i = 0; i < 12; ++i)
            names.push_back("cool(" + std::to_string(i) + ")");
        for (int i = 0; i < 12; ++i)
            controls.push_back(
                {.kind = ControlKind::TextBox, .name = names[i], .rect = {120, 120 + 300 * i, 600, 270}});
        std::string windowName = "combocalc";
        // The WindowTable is a temporary that ends with this statement, so whatever the form needs
        // later it must have copied by then.
        form = std::make_unique<Form>(
            WindowTable{
                .name = windowName, .caption = "c", .clientWidth = 1000, .clientHeight = 4000, .controls = controls},
            window.get());
        // Reuse the text the table pointed into before it goes.
        for (std::string &name : names)
            name.assign(name.size(), '#');
        // Assigning the same length overwrites the characters in place, so a view kept from the
        // table would now read nine # signs instead of combocalc.
        windowName.assign(windowName.size(), '#');
    }
    for (int i = 0; i < 12; ++i) {
        const std::string name = "cool(" + std::to_string(i) + ")";
        // The names and rows are gone here, so the lookup can succeed only through names the form
        // holds itself.
        QLineEdit *box = form->get<QLineEdit>(name);
        QCOMPARE(box->objectName(), QString::fromStdString(name));
        // (120 + 300 * i) / 15 is 8 + 20 * i; the last box, i = 11, stands at 228.
        QCOMPARE(box->y(), 8 + 20 * i);
    }
    QCOMPARE(window->objectName(), QStringLiteral("combocalc"));

    // The same through a GeneratedTable, which keeps its own text while it lives.
    auto table = std::make_unique<GeneratedTable>("generated", "만든 창", 1000, 1000);
    // A row only points at its text. The strings joined here are temporaries that end with the
    // statement, so keep() has to store them and hand back a view that lasts as long as the table.
    for (int i = 0; i < 3; ++i)
        table->add({.kind = ControlKind::Button,
                    .name = table->keep("sk(" + std::to_string(i) + ")"),
                    .rect = {120, 120 + 300 * i, 600, 255},
                    .text = table->keep(std::to_string(i) + "번 스킬")});
    QVERIFY(tableProblems(table->table()).empty());
    QWidget other;
    Form generated(table->table(), &other);
    // The table and its stored text go before anything is read back, so the caption below cannot
    // come from them.
    table.reset();
    QCOMPARE(generated.get<QPushButton>("sk(2)")->text(), QStringLiteral("2번 스킬"));
}

void FormBuilderTest::enterOrSpaceOnAFocusedButtonPressesIt_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void FormBuilderTest::enterOrSpaceOnAFocusedButtonPressesIt()
{
    QFETCH(int, key);
    // A plain FormWindow has no Enter wiring, so a press can come only from the button's own
    // handling of the key.
    FormWindow window(kKinds);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = window.form().get<QPushButton>("Command5");
    QSignalSpy clicks(button, &QPushButton::clicked);
    button->setFocus();
    // A click is key down and key up together; a Qt button acts on Space only at the release, so a
    // press alone would not do.
    QTest::keyClick(button, static_cast<Qt::Key>(key));
    QCOMPARE(clicks.count(), 1);
}

void FormBuilderTest::enterAnywherePressesTheWindowsButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("keys");
    // Presses of Command4 alone; those of Command5 are checked apart in the test itself.
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("ticked");      // the check box ticked afterwards, if any
    QTest::addColumn<QString>("resultText");  // what the multi-line box holds afterwards

    // clang-format off
    QTest::newRow("Return on an option") << "op(0)" << "Return" << 1 << "" << "";
    QTest::newRow("keypad Enter on a check box") << "sk(0)" << "Num+Enter" << 1 << "" << "";
    // Two keys must give two presses: the first must not leave the window deaf to the next.
    QTest::newRow("Return on a check box, twice") << "sk(1)" << "Return Return" << 2 << "" << "";
    QTest::newRow("Space still ticks") << "sk(0)" << "Space" << 0 << "sk(0)" << "";
    // The tick from Space must survive Return, which presses the button without toggling the
    // focused box back.
    QTest::newRow("Space, then Return") << "sk(0)" << "Space Return" << 1 << "sk(0)" << "";
    QTest::newRow("Ctrl+Return is not Enter") << "sk(0)" << "Ctrl+Return" << 0 << "" << "";
    QTest::newRow("Shift+Return is not Enter") << "op(1)" << "Shift+Return" << 0 << "" << "";
    // Zero presses here does not mean that nothing happened: Command5 is clicked instead.
    QTest::newRow("another button takes Enter itself") << "Command5" << "Return" << 0 << "" << "";
    // The focused button and the window's wiring could both answer this key; a count of 1 shows
    // that only one of them does.
    QTest::newRow("the button itself, pressed once") << "Command4" << "Num+Enter" << 1 << "" << "";
    // The box keeps Return as text. A is the key without Shift, hence the small letters in the
    // result.
    QTest::newRow("a multi-line box takes its line break") << "text1" << "A Return B" << 0 << "" << "a\nb";
    // clang-format on
}

void FormBuilderTest::enterAnywherePressesTheWindowsButton()
{
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    QFETCH(int, presses);
    QFETCH(QString, ticked);
    QFETCH(QString, resultText);

    EnterAnywhereWindow window;
    // Made before the keys are sent, so that no click of the other button is missed.
    QSignalSpy otherPresses(window.form().get<QPushButton>("Command5"), &QPushButton::clicked);
    testing::pressKeys(&window, focused, keys);
    // A failed check inside pressKeys returns only from that helper, so the test must ask before
    // it goes on.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(window.presses, presses);
    QCOMPARE(otherPresses.count(), focused == QStringLiteral("Command5") ? 1 : 0);
    // With an empty name in ticked no box matches, so all must be clear; with sk(0), that box must
    // be ticked and sk(1) must not.
    for (const QCheckBox *box : window.findChildren<QCheckBox *>())
        QCOMPARE(box->isChecked(), box->objectName() == ticked);
    // The box starts empty, so the rows that expect no text also show that their keys did not leak
    // into it.
    QCOMPARE(window.form().get<QPlainTextEdit>("text1")->toPlainText(), resultText);
}

void FormBuilderTest::enterReachingAFrameOrTheWindowPressesTheButton()
{
    // Where no control holds the focus, or a key reaches the frame, the window still answers.
    EnterAnywhereWindow window;
    // A group box has no use for Return, so the event passes up to its parent, the window.
    QTest::keyClick(window.form().get<QGroupBox>("Frame1"), Qt::Key_Return);
    // A real keypad Enter carries KeypadModifier, which must not make it a modified key as Ctrl or
    // Shift does.
    QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window.presses, 2);
    // An empty control name leaves the keys to the window itself. The count runs on from the two
    // presses above.
    testing::pressKeys(&window, QString(), QStringLiteral("Return"));
    QCOMPARE(window.presses, 3);

    // A window that did not ask for it leaves Enter alone.
    FixtureWindow plain;
    // Sent to the window and not to a text box, the key falls outside what the InTextBoxes wiring
    // covers.
    QTest::keyClick(&plain, Qt::Key_Return);
    QCOMPARE(plain.presses, 0);
}

void FormBuilderTest::checkAndOptionReactAnywhereInTheirRectangle()
{
    FormWindow window(kKinds);
    auto *warrior = window.form().get<QRadioButton>("op(0)");
    auto *blader = window.form().get<QRadioButton>("op(1)");
    // The starting choice comes from the checked flag in the row of op(0).
    QVERIFY(warrior->isChecked() && !blader->isChecked());
    // Far right of the rectangle, well past the caption.
    QTest::mouseClick(blader, Qt::LeftButton, {}, QPoint(blader->width() - 2, blader->height() / 2));
    // Options under one parent exclude each other, so choosing op(1) must also clear op(0), with
    // no code here to do it.
    QVERIFY(blader->isChecked() && !warrior->isChecked());

    auto *box = window.form().get<QCheckBox>("sk(0)");
    QVERIFY(!box->isChecked());
    // The box is 1800 / 15 = 120 by 255 / 15 = 17 pixels, so the click lands at (118, 15), close
    // to the far corner.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() - 2));
    QVERIFY(box->isChecked());
    // The lookup is by the Qt base type; the cast reaches the wrapping that the form's own check
    // box adds.
    QVERIFY(qobject_cast<FormCheckBox *>(window.form().get<QCheckBox>("sk(1)"))->wordWrap());
}

void FormBuilderTest::comboBoxKeepsItsListAndText()
{
    FormWindow window(kKinds);
    auto *combo = window.form().get<QComboBox>("Combo1");
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->currentText(), QStringLiteral("1"));
    // Qt makes the first item added to an empty combo box current, which would turn the text 1
    // into 5. The helper has to put the old text back or prevent the change.
    addItemsKeepingText(combo, {"5", "6", "7"});
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QStringLiteral("1"));  // not the first item

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Selected text is replaced by typing; without this the new digits would join the 1 already
    // there.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("12"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    // By default an editable combo box adds typed text to its list on Return; a count still at 3
    // shows that this is switched off.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QStringLiteral("12"));

    // Typed into the focused box, the start of an item stays as typed, without completion.
    addItemsKeepingText(combo, {"80"});
    window.activateWindow();
    combo->setFocus();
    // Activation is up to the window system and may arrive late, so the focus is waited for. Qt
    // completes typed text only in a focused box, so the check below would prove nothing without
    // it.
    QTRY_VERIFY(combo->lineEdit()->hasFocus());
    combo->lineEdit()->selectAll();
    // Qt's usual inline completion would extend this to 80, the item just added.
    QTest::keyClick(combo->lineEdit(), Qt::Key_8);
    QCOMPARE(combo->currentText(), QStringLiteral("8"));
}

void FormBuilderTest::textBoxFlags()
{
    FormWindow window(kKinds);
    auto *box = window.form().get<QLineEdit>("Text1");
    QCOMPARE(box->text(), QStringLiteral("01234"));  // the design text, cut at the maximum length
    QCOMPARE(box->maxLength(), 5);
    QCOMPARE(box->cursorPosition(), 0);  // a text wider than its box shows its start
    // In an edit box the text colour belongs to the Text role and the background to Base, whereas
    // a label's text uses WindowText.
    QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 3, 51));
    QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 0, 0));
    QVERIFY(box->font().bold());
    // The bar is there even while the box is empty and has nothing to scroll.
    QCOMPARE(window.form().get<QPlainTextEdit>("text1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void FormBuilderTest::pictureButtonsShowTheirDrawnPicture()
{
    FormWindow window(kKinds);
    auto *ticked = window.form().get<QPushButton>("Command4");
    auto *empty = window.form().get<QPushButton>("Command5");
    QVERIFY(ticked->text().isEmpty() && empty->text().isEmpty());
    QCOMPARE(ticked->iconSize(), QSize(18, 18));
    QCOMPARE(empty->iconSize(), QSize(19, 19));
    // The ticked picture has its tick in the middle; the empty one is white there.
    const QImage tick = ticked->icon().pixmap(QSize(18, 18)).toImage();
    // Each pixmap is asked for at its button's own icon size, so the pixel positions below refer
    // to the picture as drawn, not scaled.
    const QImage none = empty->icon().pixmap(QSize(19, 19)).toImage();
    // Either of two neighbouring pixels may be the dark one, so a small shift of the stroke does
    // not fail the test.
    QVERIFY(qGray(tick.pixel(8, 12)) < 100 || qGray(tick.pixel(7, 11)) < 100);
    QCOMPARE(qGray(none.pixel(9, 9)), 255);
    // The darkest of columns 1 to 3 in the middle row is judged, so the left edge may fall on any
    // of them.
    QVERIFY(std::min({qGray(none.pixel(1, 9)), qGray(none.pixel(2, 9)), qGray(none.pixel(3, 9))}) < 120);  // its edge
}

void FormBuilderTest::pictureButtonsShowTheirNameAsATooltip()
{
    FormWindow window(kKinds);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char *name : {"Command4", "Command5"}) {
        auto *button = window.form().get<QPushButton>(name);
        // Equality alone would also hold if both were empty; the fixed texts after the loop rule
        // that out.
        QCOMPARE(button->toolTip(), button->accessibleName());
        // Resting the pointer on the button shows it.
        const QPoint middle = button->rect().center();
        // This is the event Qt sends once the pointer has rested; sending it by hand spares the
        // wait and needs no real pointer. It takes the position both within the button and on the
        // screen.
        QHelpEvent hover(QEvent::ToolTip, middle, button->mapToGlobal(middle));
        QCoreApplication::sendEvent(button, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), button->accessibleName());
        // Clears the tip before the next button is tried. Their names differ, so a tip left over
        // from the first could not match the second.
        QToolTip::hideText();
    }
    QCOMPARE(window.form().get<QPushButton>("Command4")->toolTip(), QStringLiteral("모두 선택"));
    QCOMPARE(window.form().get<QPushButton>("Command5")->toolTip(), QStringLiteral("모두 해제"));
    // Buttons with a caption say what they do already.
    QVERIFY(FixtureWindow().form().get<QPushButton>("op(0)")->toolTip().isEmpty());
}

void FormBuilderTest::frameCaptionSitsOnTheBorderLine()
{
    FormWindow window(kKinds);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *frame = window.form().get<QGroupBox>("Frame1");
    const QImage image = frame->grab().toImage();
    // The top border, looked for right of the caption.
    const QList<int> border = inkRows(image, frame->width() - 20, frame->width() - 10);
    QVERIFY(!border.isEmpty());
    // The rows rise, so the first one found in these columns is the top border and not the bottom
    // one.
    const int lineY = border.front();
    // The range starts 10 pixels in, where the caption begins, and takes its width from the
    // frame's own font, so it follows whatever font is in use.
    const QList<int> caption = inkRows(image, 10, 10 + frame->fontMetrics().horizontalAdvance(frame->title()));
    QVERIFY(!caption.isEmpty());
    // The line runs through the caption's ink, and the first row inside stands below it.
    QVERIFY2(caption.front() < lineY && lineY < caption.back(),
             qPrintable(QStringLiteral("caption %1..%2, line %3").arg(caption.front()).arg(caption.back()).arg(lineY)));
    // y() counts from the frame's corner, as the line does in the grabbed image: 480 / 15 = 32 for
    // this option.
    QVERIFY(window.form().get<QRadioButton>("op(0)")->y() > lineY + 2);
    testing::saveSnapshot(&window);
}

void FormBuilderTest::aLongButtonCaptionBreaksIntoLines()
{
    // clang-format off
    static constexpr std::array controls = {
        ControlRow{.kind = ControlKind::Button, .name = "Command1", .rect = {120, 120, 1695, 495},
                   .text = "업글스킬 자동체크 (소드 스킬 계열)"},
        ControlRow{.kind = ControlKind::Button, .name = "Command2", .rect = {2040, 120, 1695, 495}, .text = "닫기"},
    };
    // clang-format on
    constexpr WindowTable table{
        .name = "buttons", .caption = "버튼", .clientWidth = 3855, .clientHeight = 735, .controls = controls};
    FormWindow window(table);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *wrapping = qobject_cast<CommandButton *>(window.form().get<QPushButton>("Command1"));
    auto *plain = qobject_cast<CommandButton *>(window.form().get<QPushButton>("Command2"));
    // Both buttons are 1695 / 15 = 113 by 495 / 15 = 33 pixels, so only the length of the caption
    // decides which one wraps.
    QVERIFY(wrapping->wrapsCaption());
    QVERIFY(!plain->wrapsCaption());
    // The caption keeps its text; inside the bevel it is drawn in two lines of glyphs.
    QCOMPARE(wrapping->text(), QStringLiteral("업글스킬 자동체크 (소드 스킬 계열)"));
    const QImage image = wrapping->grab().toImage();
    // Four columns are left out on each side, as the upright edges of the bevel would otherwise
    // put ink in every row.
    QList<int> rows = inkRows(image, 4, image.width() - 4);
    // Drops the two rows at the top and at the bottom, where the bevel runs across: of 33 rows, 2
    // to 30 stay.
    rows.removeIf([&](int y) { return y < 2 || y > image.height() - 3; });
    QList<int> bandHeights;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A gap in the row numbers starts a new band: rows 8, 9, 10, 18, 19 would give heights 3
        // and 2. The test for i == 0 comes first and keeps rows[i - 1] within the list.
        if (i == 0 || rows[i] != rows[i - 1] + 1)
            bandHeights << 0;
        ++bandHeights.back();
    }
    // Two bands need at least one row without ink between the lines, so lines that touch would
    // count as one.
    QCOMPARE(bandHeights.size(), 2);
    // A band of at least 8 rows is a line of glyphs and not a stray mark.
    QVERIFY(bandHeights[0] >= 8 && bandHeights[1] >= 8);
    const QStringList clipped = testing::clippedCaptions(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void FormBuilderTest::captionsAreCheckedInTheRoomTheyAreDrawnIn_data()
{
    // A control as wide as its caption and this many pixels more. A check box or an option
    // draws its caption beside the indicator (over 12 px of it, under every style), a frame
    // on its border line between 10 px from the left and 2 px from the right edge.
    QTest::addColumn<int>("kind");
    // Pixels beyond the caption's measured width; the two values for each kind lie on either side
    // of the point where the caption stops fitting.
    QTest::addColumn<int>("spare");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("check box, 12 px to spare") << int(ControlKind::CheckBox) << 12 << true;
    QTest::newRow("check box, 30 px to spare") << int(ControlKind::CheckBox) << 30 << false;
    QTest::newRow("option, 12 px to spare") << int(ControlKind::OptionButton) << 12 << true;
    QTest::newRow("option, 30 px to spare") << int(ControlKind::OptionButton) << 30 << false;
    // The margins of 10 and 2 use up these 12 pixels exactly, so the caption just fits; the next
    // row is one pixel short.
    QTest::newRow("frame, 12 px to spare") << int(ControlKind::Frame) << 12 << false;
    QTest::newRow("frame, 11 px to spare") << int(ControlKind::Frame) << 11 << true;
}

void FormBuilderTest::captionsAreCheckedInTheRoomTheyAreDrawnIn()
{
    QFETCH(int, kind);
    QFETCH(int, spare);
    QFETCH(bool, clipped);
    constexpr std::string_view caption = "포스 블레이더 스킬";
    // Measured when the test runs, so the spare pixels mean the same with any installed font. This
    // holds as long as the control draws in the application's font.
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(toQString(caption)) + spare;
    // Multiplying by kTwipsPerPixel undoes the builder's division, so the control comes out
    // exactly width pixels wide. The array must outlive the table that points at it.
    const std::array controls = {ControlRow{
        .kind = ControlKind(kind), .name = "Control1", .rect = {0, 0, width * kTwipsPerPixel, 600}, .text = caption}};
    const WindowTable table{.name = "room",
                            .caption = "방",
                            .clientWidth = width * kTwipsPerPixel,
                            .clientHeight = 600,
                            .controls = controls};
    FormWindow window(table);
    // The window has a single control, so the list holds either that one or nothing.
    QCOMPARE(testing::clippedCaptions(&window).size(), clipped ? 1 : 0);
}

void FormBuilderTest::everyReachableControlHasAName()
{
    FormWindow window(kKinds);
    QVERIFY(tableProblems(kKinds).empty());
    const QStringList unnamed = testing::unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    auto name = [&](const char *control) {
        // Asks the accessibility interface, as a screen reader does, so a name that Qt takes from
        // a caption or a label counts too, not only accessibleName().
        return QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("Command4"), QStringLiteral("모두 선택"));
    QCOMPARE(name("text1"), QStringLiteral("계산 결과"));
    // Text1 has no accessible name of its own; it gets one from Label2, whose buddy it is. Only
    // the start is compared, which leaves the label's closing colon open.
    QVERIFY(name("Text1").startsWith(QStringLiteral("입력할 문자")));
}

VANTOR_WINDOW_TEST_MAIN(FormBuilderTest)
#include "form_builder_test.moc"
