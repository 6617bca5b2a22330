// Drives the six stat sheets as a player does: their layout, typing into the real boxes, the
// step buttons, the messages, and the one sheet that can be resized.
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "common/twips.h"
#include "stats/stat_sheet_window.h"
#include "stats/stats_tables.h"
#include "stats/stats_windows.h"
#include "stats/tests/sheet_play.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vantor;
using namespace vantor::testing;
using vantor::testing::BuiltWindow;
using vantor::testing::RecordingMessenger;

namespace {

// Finds a text box by its object name among the window's descendants at any depth, so boxes inside
// the frame are reached from the window itself. The result is null when no line edit bears that
// name.
QLineEdit *boxOf(const QWidget &window, const QString &name)
{
    return window.findChild<QLineEdit *>(name);
}

// The player's way of doing each action: paste over the selected text, type over it key by
// key, or click a button.
void play(QWidget &window, const QString &text)
{
    // One string encodes one action: "Text1=34" pastes, "Text1:34" types, "Command17*10" presses
    // ten times. The same string goes to perform(), which applies it to a bare StatSheet, so
    // window and model can be compared step by step.
    const Action action = parseAction(text);
    switch (action.kind) {
    case Action::Replace: {
        QLineEdit *box = boxOf(window, action.name);
        box->selectAll();
        // An empty replacement such as "Text1=" has nothing to paste, so Delete removes the
        // selected text instead.
        if (action.text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            // A paste hands the box the whole text at once, whereas typing takes it through each
            // prefix. It travels over the application's clipboard and stays there afterwards.
            QGuiApplication::clipboard()->setText(action.text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        break;
    }
    case Action::Type: {
        QLineEdit *box = boxOf(window, action.name);
        // With everything selected, the first key replaces the old text. Typing "34" therefore
        // passes through "3", and the sheet's rules see that intermediate value too.
        box->selectAll();
        QTest::keyClicks(box, action.text);
        break;
    }
    case Action::Press:
        for (int i = 0; i < action.times; ++i)
            QTest::mouseClick(window.findChild<QPushButton *>(action.name), Qt::LeftButton);
        break;
    }
}

// Joins the texts of the boxes with spaces, in SheetBox order: level, the three attributes, then
// the derived stats, as in "1 24 3 8 11 5 4 24 13 50 20". An emptied box still adds its empty
// text, leaving two spaces in a row, so it can't be mistaken for a missing one.
QString shownInWindow(const QWidget &window)
{
    QStringList texts;
    for (std::size_t i = 0; i < kSheetBoxCount; ++i)
        texts << boxOf(window, toQString(boxName(static_cast<SheetBox>(i))))->text();
    return texts.join(QLatin1Char(' '));
}

// The model reports bare texts without a kind. Marking a message that isn't an error makes the
// comparison with the model's list fail, so the kind is checked along with the wording.
QStringList texts(const std::vector<Message> &messages)
{
    QStringList shown;
    for (const Message &message : messages) {
        if (message.kind != MessageKind::Error)
            shown << QStringLiteral("(not an error) ") + toQString(message.text);
        else
            shown << toQString(message.text);
    }
    return shown;
}

// The expected layouts are written in twips while widgets report pixels. Both corners and sizes go
// through toPixels(), so the expectations follow its rounding.
QRect pixels(int left, int top, int width, int height)
{
    const PixelRect px = toPixels({left, top, width, height});
    return {px.x, px.y, px.width, px.height};
}

// A class's sheet as its catalogue entry builds it, its messages to the recorder or to shownBy.
std::unique_ptr<BuiltWindow> openSheet(CharacterClass c, Messenger *shownBy = nullptr)
{
    // The lambda builds the stat windows' catalogue from the BuiltWindow's own messages and class
    // choice, and statSheetName() picks the entry to open. A messenger passed as shownBy is not
    // owned here, so callers keep it alive longer than the window.
    return std::make_unique<BuiltWindow>(
        [](BuiltWindow &built) { return statWindows(built.messages, built.classChoice); }, statSheetName(c),
        BuiltWindow::Load::Run, shownBy);
}

// The cast is unchecked and holds because openSheet() builds only stat sheets. The reference is
// valid only while the BuiltWindow lives.
StatSheetWindow &sheetWindow(const BuiltWindow &built)
{
    return static_cast<StatSheetWindow &>(*built);
}

// Data rows name classes by number from 1 to 6, matching the enum's values; indexOf(), by
// contrast, gives the position in a table that starts at 0.
CharacterClass classNumber(int number)
{
    return static_cast<CharacterClass>(number);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot with a _data twin runs once per row that the
// twin adds, and fetches its columns by name, so the names in addColumn and QFETCH must agree.
class StatSheetWindowTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void frameHoldsTheRows();
    void rows_data();
    void rows();
    void opensWithTheClassTexts();
    void playedLikeTheModel_data();
    void playedLikeTheModel();
    void messageShownWhileTheRuleWaits();
    void realMessageBoxHoldsTheRule();
    void typingNeverLoops();
    void typingInTheMiddleKeepsTheCursor();
};

// The parent is checked as well as the geometry, because a widget's geometry is relative to its
// parent: the same numbers inside another container would be another place on the window.
void StatSheetWindowTest::frameHoldsTheRows()
{
    for (CharacterClass c : kAllClasses) {
        const auto built = openSheet(c);
        StatSheetWindow &window = sheetWindow(*built);
        auto *frame = window.findChild<QGroupBox *>("Frame1");
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->title(), QStringLiteral("입력 사항"));
        QCOMPARE(frame->parentWidget(), &window);
        QCOMPARE(frame->geometry(), pixels(120, 120, 4575, 3975));
    }
}

void StatSheetWindowTest::rows_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("labelTwips");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QPoint>("boxTwips");
    QTest::addColumn<QString>("plus");
    QTest::addColumn<QPoint>("plusTwips");
    QTest::addColumn<QString>("minus");
    QTest::addColumn<QPoint>("minusTwips");

    // Only the plus button's number is passed, since the minus button is always the next one: 17
    // gives Command17 and Command18. The row is named after its box, which keeps the names
    // distinct.
    auto row = [](const char *label, const char *caption, QRect labelTwips, const char *box, QPoint boxTwips, int plus,
                  QPoint plusTwips, QPoint minusTwips) {
        QTest::newRow(box) << label << QString::fromUtf8(caption) << labelTwips << box << boxTwips
                           << QStringLiteral("Command%1").arg(plus) << plusTwips
                           << QStringLiteral("Command%1").arg(plus + 1) << minusTwips;
    };
    row("Label2", "레벨 :", {240, 390, 1215, 255}, "lvl", {1440, 360}, 1, {2400, 360}, {2640, 360});
    row("Label6", "공격력 :", {240, 750, 1215, 255}, "Text4", {1440, 720}, 3, {2400, 720}, {2640, 720});
    row("Label7", "마법공격력 :", {240, 1110, 1215, 255}, "Text5", {1440, 1080}, 5, {2400, 1080}, {2640, 1080});
    row("Label8", "방어력 :", {240, 1470, 1215, 255}, "Text6", {1440, 1440}, 7, {2400, 1440}, {2640, 1440});
    row("Label9", "공격률 :", {240, 1830, 1215, 255}, "Text7", {1440, 1800}, 9, {2400, 1800}, {2640, 1800});
    row("Label10", "방어율 :", {240, 2190, 1215, 255}, "Text8", {1440, 2160}, 11, {2400, 2160}, {2640, 2160});
    // HP and MP share one line of the frame, so their labels are narrower than those above, 495
    // twips instead of 1215.
    row("Label11", "HP :", {240, 2550, 495, 255}, "Text9", {720, 2520}, 13, {1560, 2520}, {1800, 2520});
    row("Label12", "MP :", {2280, 2550, 495, 255}, "Text10", {2880, 2520}, 15, {3720, 2520}, {3960, 2520});
    // The three attributes have their buttons under the box, at 3480 against 3120, not beside it.
    row("Label3", "힘 :", {240, 3150, 495, 255}, "Text1", {600, 3120}, 17, {720, 3480}, {960, 3480});
    row("Label4", "지능 :", {1560, 3150, 495, 255}, "Text2", {2160, 3120}, 19, {2280, 3480}, {2520, 3480});
    row("Label5", "민첩 :", {3120, 3150, 495, 255}, "Text3", {3720, 3120}, 21, {3840, 3480}, {4080, 3480});
}

void StatSheetWindowTest::rows()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QRect, labelTwips);
    QFETCH(QString, box);
    QFETCH(QPoint, boxTwips);
    QFETCH(QString, plus);
    QFETCH(QPoint, plusTwips);
    QFETCH(QString, minus);
    QFETCH(QPoint, minusTwips);

    // The layout is the same on every sheet.
    for (CharacterClass c : kAllClasses) {
        const auto built = openSheet(c);
        StatSheetWindow &window = sheetWindow(*built);
        auto *shownLabel = window.findChild<QLabel *>(label);
        auto *shownBox = boxOf(window, box);
        auto *plusButton = window.findChild<QPushButton *>(plus);
        auto *minusButton = window.findChild<QPushButton *>(minus);
        // All four lookups are checked before the first is dereferenced; a renamed control then
        // fails the row instead of crashing the test.
        QVERIFY(shownLabel && shownBox && plusButton && minusButton);
        for (QWidget *control : {static_cast<QWidget *>(shownLabel), static_cast<QWidget *>(shownBox),
                                 static_cast<QWidget *>(plusButton), static_cast<QWidget *>(minusButton)})
            QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(shownLabel->text(), caption);
        const QRect &l = labelTwips;
        QCOMPARE(shownLabel->geometry(), pixels(l.x(), l.y(), l.width(), l.height()));
        // The buddy ties the label to its box, a link that geometry and text alone would not
        // reveal.
        QCOMPARE(shownLabel->buddy(), shownBox);
        // Box and button sizes are the same for every row, so they stand here and not in the data.
        QCOMPARE(shownBox->geometry(), pixels(boxTwips.x(), boxTwips.y(), 735, 270));
        QCOMPARE(plusButton->text(), QStringLiteral("+"));
        QCOMPARE(plusButton->geometry(), pixels(plusTwips.x(), plusTwips.y(), 255, 255));
        QCOMPARE(minusButton->text(), QStringLiteral("-"));
        QCOMPARE(minusButton->geometry(), pixels(minusTwips.x(), minusTwips.y(), 255, 255));
    }
}

// The strings follow the order of indexOf(), Warrior first. Each is compared twice, with the boxes
// and with the sheet behind them, so a value that reached only one of the two is noticed.
void StatSheetWindowTest::opensWithTheClassTexts()
{
    // clang-format off
    const char *loaded[] = {"1 24 3 8 11 5 4 24 13 50 20", "1 16 3 16 11 5 4 65 38 50 20", "1 3 26 6 4 10 4 22 16 40 30",
                            "1 6 17 12 4 8 3 32 15 40 30", "1 15 11 9 10 7 8 27 14 45 25", "1 12 12 11 9 7 5 28 14 45 25"};
    // clang-format on
    for (CharacterClass c : kAllClasses) {
        const auto built = openSheet(c);
        StatSheetWindow &window = sheetWindow(*built);
        QCOMPARE(shownInWindow(window), QString::fromLatin1(loaded[indexOf(c)]));
        QCOMPARE(shown(window.sheet()), QString::fromLatin1(loaded[indexOf(c)]));
    }
}

// Each row is a class number and a list of actions played in order on one window. No expected
// values are given, because the model supplies them.
void StatSheetWindowTest::playedLikeTheModel_data()
{
    QTest::addColumn<int>("characterClass");
    QTest::addColumn<QStringList>("actions");

    using L = QStringList;
    // clang-format off
    QTest::newRow("워리어 strength typed 3, 34") << 1 << L{"Text1:34"};
    QTest::newRow("워리어 strength pasted 34") << 1 << L{"Text1=34"};
    QTest::newRow("워리어 strength + ten times, - ten times") << 1 << L{"Command17*10", "Command18*10"};
    QTest::newRow("워리어 strength emptied, then typed 30") << 1 << L{"Text1=", "Text1:30"};
    QTest::newRow("워리어 strength negative, then corrected") << 1 << L{"Text1:-1", "Text1:25"};
    QTest::newRow("워리어 strength -5, then +") << 1 << L{"Text1:-5", "Command17"};
    // The typed fraction passes through "1", "11" and "11." before "11.5", so the attribute rules
    // then work on an attack value that isn't whole.
    QTest::newRow("워리어 attack fraction, then strength 25, 26") << 1 << L{"Text4:11.5", "Text1:25", "Text1:26"};
    QTest::newRow("워리어 level emptied, then - twice") << 1 << L{"lvl=", "Command2", "Command2"};
    QTest::newRow("워리어 level typed 7.9") << 1 << L{"lvl:7.9"};
    QTest::newRow("워리어 attack - on 0.5, on empty") << 1 << L{"Text4:0.5", "Command4", "Text4=", "Command4"};
    QTest::newRow("블레이더 strength pasted 24.5") << 2 << L{"Text1=24.5"};
    // Command2 is the level's minus button, so the level falls from 5 while the MP box holds only
    // 1.
    QTest::newRow("위저드 MP below one level's worth") << 3 << L{"lvl:5", "Text10:1", "Command2"};
    QTest::newRow("포스 아처 every attribute stepped") << 4 << L{"Command17*3", "Command20*2", "Command21", "Command1*2"};
    QTest::newRow("포스 실더 level + three times, then typed 10") << 5 << L{"Command1*3", "lvl:10"};
    // By the layout table these are attack up, magic attack down, HP down and MP up.
    QTest::newRow("포스 블레이더 derived stats stepped") << 6 << L{"Command3*2", "Command6", "Command14*3", "Command15"};
    // "-" and "1e" are beginnings of numbers, not numbers. The level and intelligence buttons are
    // then pressed while such texts are in the boxes.
    QTest::newRow("포스 블레이더 unfinished texts") << 6 << L{"Text2:-", "Text3:1e", "lvl:-", "Command1", "Command20"};
    // clang-format on
}

// Plays each action on the window and on a separate StatSheet, comparing after every one, so a
// failure points at the first action where they part.
void StatSheetWindowTest::playedLikeTheModel()
{
    QFETCH(int, characterClass);
    QFETCH(QStringList, actions);

    const auto built = openSheet(classNumber(characterClass));

    StatSheetWindow &window = sheetWindow(*built);

    RecordingMessenger &messenger = built->messenger;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList modelMessages;
    StatSheet model(classNumber(characterClass), [&](std::string_view text) { modelMessages << toQString(text); });

    for (const QString &action : actions) {
        play(window, action);
        perform(model, action);
        // Three things must agree: the boxes, the window's own sheet, and all messages since
        // opening. The message lists are never cleared, so a surplus or repeated message also
        // shows up.
        QCOMPARE(shownInWindow(window), shown(model));
        QCOMPARE(shown(window.sheet()), shown(model));
        QCOMPARE(texts(messenger.messages), modelMessages);
    }
}

void StatSheetWindowTest::messageShownWhileTheRuleWaits()
{
    // 블레이더 with −5 typed as strength, then "+": the message of the −4 that the button
    // writes comes while the attack rate box still shows its old value.
    const auto built = openSheet(CharacterClass::Blader);
    StatSheetWindow &window = sheetWindow(*built);
    RecordingMessenger &messenger = built->messenger;
    QStringList seen;
    // The callback runs while the message is being delivered, so it captures the boxes in the
    // middle of the rule, a state that is gone once play() returns.
    messenger.onMessage = [&] { seen << shownInWindow(window); };

    play(window, QStringLiteral("Text1:-5"));
    play(window, QStringLiteral("Command17"));

    // Typing "-5" gives one message, so the lone "-" gives none. The button then writes -4, and
    // its message still sees 65 and 38; only afterwards do they become 67 and 39.
    QCOMPARE(seen, (QStringList{"1 -5 3 16 11 5 4 65 38 50 20", "1 -4 3 16 11 5 4 65 38 50 20"}));
    QCOMPARE(shownInWindow(window), QStringLiteral("1 -4 3 16 11 5 4 67 39 50 20"));
}

void StatSheetWindowTest::realMessageBoxHoldsTheRule()
{
    // The program's own modal box, opened from inside the key press and the click that set the
    // rule off; everything goes on once the player has closed it.
    MessageBoxMessenger messenger;
    // The messenger is declared before the window, so it is destroyed after it.
    const auto built = openSheet(CharacterClass::Blader, &messenger);
    StatSheetWindow &window = sheetWindow(*built);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Looks at the window the moment the box shows, and closes the box as soon as its own
    // modal loop runs, before the watchdog's timer could.
    struct Closer final : QObject {
        // A filter on the application object sees the events of every widget, which is needed
        // because the message box doesn't exist until the rule creates it.
        explicit Closer(QWidget *shownWindow) : window(shownWindow) { qApp->installEventFilter(this); }
        ~Closer() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *box = qobject_cast<QMessageBox *>(watched);
            if (box != nullptr && event->type() == QEvent::Show) {
                seen << box->windowTitle() + QLatin1Char(' ') + shownInWindow(*window);
                // The close is queued because the Show event arrives before the box's modal loop
                // runs. That loop then delivers the call and ends.
                QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
            }
            // Returning false lets the event go on to its receiver; the filter only watches.
            return false;
        }
        QWidget *window;
        QStringList seen;
    } closer(&window);
    const QStringList &seen = closer.seen;

    play(window, QStringLiteral("Text1:-5"));
    play(window, QStringLiteral("Command17"));
    // A further edit after both boxes have closed shows that input still reaches the sheet: the
    // third text becomes 4 and no third message appears.
    play(window, QStringLiteral("Text2:4"));

    QCOMPARE(seen, (QStringList{"Vantor 1 -5 3 16 11 5 4 65 38 50 20", "Vantor 1 -4 3 16 11 5 4 65 38 50 20"}));
    QCOMPARE(shownInWindow(window), QStringLiteral("1 -4 4 16 11 5 4 67 39 50 20"));
}

void StatSheetWindowTest::typingNeverLoops()
{
    // Texts that a rule rewrites, or that no rule takes, typed into every box of the sheet
    // whose rules write the most; each key must settle within a few changes of text.
    const auto built = openSheet(CharacterClass::ForceShielder);
    StatSheetWindow &window = sheetWindow(*built);
    // One counter serves all boxes, so a rule that writes into other boxes is counted too, as are
    // two boxes that keep rewriting each other.
    int changes = 0;
    for (QLineEdit *box : window.findChildren<QLineEdit *>())
        connect(box, &QLineEdit::textChanged, this, [&changes] { ++changes; });

    // The model gets no message handler, since only the texts are compared here.
    StatSheet model(CharacterClass::ForceShielder, {});
    for (std::size_t i = 0; i < kSheetBoxCount; ++i) {
        const QString name = toQString(boxName(static_cast<SheetBox>(i)));
        // The window isn't reopened between texts, so each one starts from whatever the previous
        // left, and the model goes through the same sequence.
        for (const char *typed : {"7.9", "-0.5", "123456789012345678", "1e308", "1,5", "abc"}) {
            const QString action = name + QLatin1Char(':') + QString::fromLatin1(typed);
            changes = 0;
            play(window, action);
            perform(model, action);
            // The limit is 16 changes per key over all boxes: 48 for "7.9", 288 for the eighteen
            // digits.
            QVERIFY2(changes <= 16 * static_cast<int>(qstrlen(typed)), qPrintable(action));
            QCOMPARE(shownInWindow(window), shown(model));
        }
    }
}

void StatSheetWindowTest::typingInTheMiddleKeepsTheCursor()
{
    const auto built = openSheet(CharacterClass::Warrior);
    StatSheetWindow &window = sheetWindow(*built);
    QLineEdit *attack = boxOf(window, QStringLiteral("Text4"));
    // The box is used directly because play() selects all the text first, which would lose the
    // cursor position under test.
    attack->setCursorPosition(1);  // between the two digits of 11

    QTest::keyClicks(attack, QStringLiteral("5"));

    QCOMPARE(attack->text(), QStringLiteral("151"));
    // "11" with a 5 typed after the first digit gives "151" and cursor 2. A rule that wrote the
    // text back with setText() would move the cursor to the end, 3.
    QCOMPARE(attack->cursorPosition(), 2);
    QCOMPARE(window.sheet().accumulator(DerivedStat::Attack), 151.0);
}

VANTOR_WINDOW_TEST_MAIN(StatSheetWindowTest)
#include "stat_sheet_window_test.moc"
