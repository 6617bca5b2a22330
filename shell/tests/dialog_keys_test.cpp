// The keys players know from dialogs, on the real windows opened through the window manager:
// Enter anywhere on the choosers and the skill sheets, the arrow keys round the six classes,
// Esc on the choosers, and the address of the browser message picked out with the mouse. ctest
// runs it twice: under the default platform theme and under GNOME's (QT_QPA_PLATFORMTHEME=gtk3),
// whose buttons take Return and Enter as press keys.
#include "common/form_window.h"
#include "common/messenger.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "shell/tests/suite_test_support.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vantor;
using testing::kTestAddresses;

namespace {

// The names of the window's check boxes that are ticked.
QStringList tickedBoxes(const QWidget *window)
{
    QStringList ticked;
    for (const QCheckBox *box : window->findChildren<QCheckBox *>()) {
        if (box->isChecked())
            ticked << box->objectName();
    }
    ticked.sort();
    return ticked;
}

}  // namespace

class DialogKeysTest : public testing::SuiteTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void enterAndArrowsOnAChooser_data();
    void enterAndArrowsOnAChooser();
    void enterOnABoxNeverTicksIt_data();
    void enterOnABoxNeverTicksIt();
    void escClosesAChooserAndNoTool_data();
    void escClosesAChooserAndNoTool();
    void theBrowserMessagesAddressIsSelectedWithTheMouse();

private:
    // Opens the window as its menu button or chooser does, and presses the keys on it; null
    // once the keys have closed it.
    QPointer<FormWindow> openAndPress(const QString &window, const QString &focused, const QString &keys);

    // The suite on a desktop where no browser starts.
};

void DialogKeysTest::initTestCase()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") != QStringLiteral("gtk3"))
        return;
    // The run under GNOME's theme shows something only with the theme's press keys in force:
    // then a plain check box takes Return as a press and ticks.
    QCheckBox plain(QStringLiteral("상자"));
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QTest::keyClick(&plain, Qt::Key_Return);
    QVERIFY2(plain.isChecked(),
             "GNOME's platform theme is not in force: is qt6-gtk-platformtheme installed, "
             "and has GTK a display?");
}

void DialogKeysTest::init()
{
    startSuite({.addresses = kTestAddresses});
    m_suite->links.refuse = true;
}

QPointer<FormWindow> DialogKeysTest::openAndPress(const QString &window, const QString &focused, const QString &keys)
{
    const std::string id = testing::nameOf(window);
    m_suite->windows().show(id);
    const QPointer<FormWindow> shown = m_suite->window(id);
    testing::pressKeys(shown, focused, keys);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown;
}

void DialogKeysTest::enterAndArrowsOnAChooser_data()
{
    // Columns: the chooser, the control given the focus, the keys pressed there, and the
    // class whose sheet opens (0 for none).
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("opened");
    for (const char *chooser : {"cselect", "cselect2"}) {
        auto row = [chooser](const char *name) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(chooser, QString::fromUtf8(name))))
                     << QString::fromLatin1(chooser));
        };
        // clang-format off
        *row("Return on 워리어") << "op(0)" << "Return" << 1;
        *row("keypad Enter on 포스 실더, 워리어 selected") << "op(4)" << "Num+Enter" << 1;
        *row("Space selects 포스 아처, Return opens it") << "op(3)" << "Space Return" << 4;
        *row("Space only selects") << "op(0)" << "Right Space" << 0;
        *row("Ctrl+Return is not Enter") << "op(0)" << "Ctrl+Return" << 0;
        // The array's order, not where the options stand: past the end of the first row.
        *row("Right three times to 포스 아처") << "op(0)" << "Right Right Right Return" << 4;
        *row("Right five times to 포스 블레이더") << "op(0)" << "Right Right Right Right Right Return" << 6;
        *row("Down steps as Right") << "op(0)" << "Down Down Down Down Return" << 5;
        *row("Left from 워리어 round to 포스 블레이더") << "op(0)" << "Left Return" << 6;
        *row("Up steps back as Left") << "op(0)" << "Up Up Return" << 5;
        *row("Right from 포스 블레이더 round to 워리어") << "op(0)" << "Left Right Right Return" << 2;
        // clang-format on
    }
}

void DialogKeysTest::enterAndArrowsOnAChooser()
{
    QFETCH(QString, chooser);
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    QFETCH(int, opened);

    openAndPress(chooser, focused, keys);
    if (QTest::currentTestFailed())
        return;
    const QString sheetPrefix
        = chooser == QStringLiteral("cselect") ? QStringLiteral("skillcalc") : QStringLiteral("statcalc");
    for (int number = 1; number <= 6; ++number) {
        const std::string sheet = testing::nameOf(sheetPrefix + QString::number(number));
        QCOMPARE(m_suite->windows().isLoaded(sheet), number == opened);
    }
    // A chooser that opened a sheet is gone; one that did not is still there to choose in.
    QCOMPARE(m_suite->windows().isLoaded(testing::nameOf(chooser)), opened == 0);
}

void DialogKeysTest::enterOnABoxNeverTicksIt_data()
{
    // Columns: the window, the box given the focus, the keys pressed there, the boxes whose tick
    // then differs from the window's start, and whether the window calculated.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("toggled");
    QTest::addColumn<bool>("calculated");
    // clang-format off
    QTest::newRow("Return on a ticked skill box calculates") << "skillcalc1" << "sk1(0)" << "Space Return" << QStringList{"sk1(0)"} << true;
    QTest::newRow("keypad Enter on a ticked upgrade box calculates")
        << "skillcalc6" << "usk10(11)" << "Space Num+Enter" << QStringList{"usk10(11)"} << true;
    QTest::newRow("Return on an unticked skill box calculates") << "skillcalc3" << "sk1(1)" << "Return" << QStringList{} << true;
    QTest::newRow("Space alone only ticks") << "skillcalc4" << "usk2(2)" << "Space" << QStringList{"usk2(2)"} << false;
    // The rotation tool presses its button on Enter in a text box only: on its boxes Enter does nothing.
    QTest::newRow("Return on a rotation slot's box") << "combocalc" << "sk(0)" << "Space Return" << QStringList{"sk(0)"} << false;
    // clang-format on
}

void DialogKeysTest::enterOnABoxNeverTicksIt()
{
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    QFETCH(QStringList, toggled);
    QFETCH(bool, calculated);

    m_suite->windows().load(testing::nameOf(window));
    const QStringList atStart = tickedBoxes(m_suite->window(testing::nameOf(window)));
    const QPointer<FormWindow> shown = openAndPress(window, focused, keys);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(shown);
    QStringList changed;
    const QStringList now = tickedBoxes(shown);
    for (const QCheckBox *box : shown->findChildren<QCheckBox *>()) {
        if (atStart.contains(box->objectName()) != now.contains(box->objectName()))
            changed << box->objectName();
    }
    QCOMPARE(changed, toggled);
    const QList<QPlainTextEdit *> results = shown->findChildren<QPlainTextEdit *>();
    QCOMPARE(results.size(), 1);
    QCOMPARE(!results.front()->toPlainText().isEmpty(), calculated);
    QVERIFY(m_suite->messenger.messages.empty());
}

void DialogKeysTest::escClosesAChooserAndNoTool_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("closes");
    // clang-format off
    QTest::newRow("skill cost chooser, on an option") << "cselect" << "op(2)" << "Esc" << true;
    QTest::newRow("stat chooser, on 확인") << "cselect2" << "Command1" << "Esc" << true;
    QTest::newRow("stat chooser, the window itself") << "cselect2" << "" << "Esc" << true;
    QTest::newRow("Shift+Esc is another key") << "cselect" << "op(0)" << "Shift+Esc" << false;
    // Tools hold what the player typed or ticked.
    QTest::newRow("damage calculator, in a box typed into") << "cdamage" << "Text1" << "Backspace Esc" << false;
    QTest::newRow("skill sheet, on a ticked box") << "skillcalc2" << "sk1(0)" << "Space Esc" << false;
    QTest::newRow("stat sheet") << "statcalc1" << "lvl" << "Esc" << false;
    // clang-format on
}

void DialogKeysTest::escClosesAChooserAndNoTool()
{
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    QFETCH(bool, closes);

    const QPointer<FormWindow> shown = openAndPress(window, focused, keys);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_suite->windows().isLoaded(testing::nameOf(window)), !closes);
    QCOMPARE(shown && shown->isVisible(), !closes);
}

void DialogKeysTest::theBrowserMessagesAddressIsSelectedWithTheMouse()
{
    // The message boxes of Windows' own style leave their text unselectable, unlike those of
    // the style here; the program's box is selectable under both.
    const QString styleHere = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    const auto restoreStyle = qScopeGuard([&styleHere] { QApplication::setStyle(QStyleFactory::create(styleHere)); });

    // The real message box, opened by a click on the blog's link where no browser starts.
    MessageBoxMessenger messenger;
    testing::SuiteFixture suite({.addresses = kTestAddresses, .messenger = &messenger});
    suite.links.refuse = true;
    suite.windows().show("main");
    QVERIFY(QTest::qWaitForWindowActive(suite.window("main")));

    QString copied;
    QTimer::singleShot(0, this, [&copied] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        const QPointer<QMessageBox> guard(box);
        auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text != nullptr);
        // The address is the text's last line: a drag along it from its start to the label's
        // right edge, past the line's end.
        const QFontMetrics metrics = text->fontMetrics();
        const int flags = int(text->alignment()) | (text->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect lines = metrics.boundingRect(text->contentsRect(), flags, text->text());
        const int y = lines.bottom() - metrics.lineSpacing() / 2;
        QTest::mousePress(text, Qt::LeftButton, {}, QPoint(lines.left(), y));
        const QPoint end(text->width() - 1, y);
        QTest::mouseMove(text, end);
        QTest::mouseRelease(text, Qt::LeftButton, {}, end);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        if (guard)
            guard->done(QMessageBox::Ok);
    });
    QTest::mouseClick(suite.window("main")->findChild<QLabel *>(QStringLiteral("Label1")), Qt::LeftButton);
    QCOMPARE(copied, QStringLiteral("https://blog.example.org/m"));
}

VANTOR_WINDOW_TEST_MAIN(DialogKeysTest)
#include "dialog_keys_test.moc"
