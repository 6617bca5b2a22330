// Alt+Up and Alt+Down on a window of the suite, whichever control has the focus: the native
// window is kept above others and let go again, as it is, and nothing else about it changes.
#include "common/form_window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <array>

using namespace vantor;

namespace {

// Puts up a window built from a small static table, sends Alt+Up twice and then Alt+Down to one of
// its controls, and compares the window with a snapshot taken before the first key. The table
// feeds both the form and the test data, so a control added here is also tested as the one with
// the focus. One helper reads the on-top state, the other gathers what must stay the same.
constexpr std::array kControls{
    ControlRow{.kind = ControlKind::TextBox, .name = "Text1", .rect = {120, 120, 1200, 270}, .text = "1,500"},
    ControlRow{.kind = ControlKind::ComboBox, .name = "Combo1", .rect = {120, 480, 1200, 300}, .text = "3"},
    ControlRow{.kind = ControlKind::CheckBox, .name = "Check1", .rect = {120, 840, 1200, 270}, .text = "A"},
    ControlRow{.kind = ControlKind::MultiLineTextBox, .name = "Text2", .rect = {1500, 120, 1800, 990}},
    ControlRow{.kind = ControlKind::Button, .name = "Command1", .rect = {1500, 1200, 1200, 375}, .text = "B"},
};
constexpr WindowTable kTable{
    .name = "ontop", .caption = "Keep on top", .clientWidth = 3600, .clientHeight = 1800, .controls = kControls};

// What the player sees of the window, besides whether it is kept on top.
struct Looks {
    QRect geometry;
    QWidget *focus;
    QString text;
    QString comboText;
    bool checked;
    bool visible;
    friend bool operator==(const Looks &, const Looks &) = default;
};

// Looks up Text1, Combo1 and Check1 by name and type, so those rows of the table must keep both.
Looks looksOf(FormWindow &window)
{
    return {window.frameGeometry(),
            window.focusWidget(),
            window.form().get<QLineEdit>("Text1")->text(),
            window.form().get<QComboBox>("Combo1")->currentText(),
            window.form().get<QCheckBox>("Check1")->isChecked(),
            window.isVisible()};
}

// Both the native window and the widget must carry the flag; if they disagree, the answer is
// false. The native handle exists only once the window has been created, so call this after
// show().
bool keptOnTop(const FormWindow &window)
{
    return window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)
        && window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace

class KeepOnTopTest : public QObject {
    Q_OBJECT
private slots:
    void altUpKeepsAltDownLets_data();
    void altUpKeepsAltDownLets();
};

void KeepOnTopTest::altUpKeepsAltDownLets_data()
{
    QTest::addColumn<QString>("focused");
    for (const ControlRow &control : kControls)
        QTest::newRow(control.name.data()) << QString::fromUtf8(control.name.data(), control.name.size());
}

void KeepOnTopTest::altUpKeepsAltDownLets()
{
    QFETCH(QString, focused);
    FormWindow window(kTable);
    auto *combo = window.form().get<QComboBox>("Combo1");
    // With "3" chosen there is an entry above it, so a combo box that took Alt+Up as a plain step
    // would show "2" and the snapshots would differ.
    combo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    combo->setCurrentText(QStringLiteral("3"));
    window.move(40, 30);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *control = window.findChild<QWidget *>(focused);
    QVERIFY(control);
    control->setFocus();
    QCOMPARE(window.focusWidget(), control);

    const Qt::WindowFlags before = window.windowHandle()->flags();
    const QWindow *native = window.windowHandle();
    const WId id = window.winId();
    // Taken only after the focus is set, because the focused widget is part of what is compared.
    const Looks looks = looksOf(window);
    QVERIFY(!keptOnTop(window));

    QTest::keyClick(control, Qt::Key_Up, Qt::AltModifier);
    QVERIFY(keptOnTop(window));
    // Exactly one flag is added; a replaced set of flags would fail here even with the window on
    // top.
    QCOMPARE(window.windowHandle()->flags(), before | Qt::WindowStaysOnTopHint);
    QVERIFY(looksOf(window) == looks);
    // QWidget::setWindowFlags hides a visible window and may recreate it, so the same handle and
    // id show that the window itself was kept.
    QCOMPARE(window.windowHandle(), native);
    QCOMPARE(window.winId(), id);
    QVERIFY(!combo->view()->isVisible());

    // Pressed again, nothing changes.
    QTest::keyClick(control, Qt::Key_Up, Qt::AltModifier);
    QVERIFY(keptOnTop(window));

    QTest::keyClick(control, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(!keptOnTop(window));
    QCOMPARE(window.windowHandle()->flags(), before);
    QVERIFY(looksOf(window) == looks);
    QCOMPARE(window.windowHandle(), native);
    QCOMPARE(window.winId(), id);
    // Alt+Down is also the key that opens a combo box's list, so with Combo1 focused the window
    // has to take it first.
    QVERIFY(!combo->view()->isVisible());
}

QTEST_MAIN(KeepOnTopTest)
#include "keep_on_top_test.moc"
