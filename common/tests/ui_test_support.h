// What every window test needs: the program's look, recorders for messages and the window
// lifecycle, a guard against stray dialogs, the checks of a calculation's result or refusal, and
// checks that the rendered window shows every caption whole.
#pragma once

#include "common/app_look.h"
#include "common/form_controls.h"
#include "common/messenger.h"
#include "common/qt_text.h"
#include "common/twips.h"
#include "common/window_lifecycle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

// The main of a window test: QTEST_MAIN, with the program's look (its interface font) set on the
// application before the test object is made, as the program sets it before its first window.
#define VANTOR_WINDOW_TEST_MAIN(TestObject) VANTOR_WINDOW_TEST_MAIN_AFTER((void)0, TestObject)

// The same with a step run before the application is made, as the program names itself before
// anything reaches the windowing system.
#define VANTOR_WINDOW_TEST_MAIN_AFTER(first, TestObject)                       \
    int main(int argc, char *argv[])                                           \
    {                                                                          \
        first;                                                                 \
        const bool styleNamed = ::vantor::styleNamedOnCommandLine(argc, argv); \
        QApplication app(argc, argv);                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                               \
        ::vantor::applyApplicationLook(app, styleNamed);                       \
        TestObject tc;                                                         \
        return QTest::qExec(&tc, argc, argv);                                  \
    }

namespace vantor::testing {

class RecordingMessenger final : public Messenger {
public:
    void showMessage(std::string_view text, MessageKind kind) override { record(text, kind, nullptr); }
    void showMessageFor(QWidget &owner, std::string_view text, MessageKind kind) override
    {
        record(text, kind, &owner);
    }
    std::vector<Message> messages;
    // The window each message was given to belong to; null for one shown from its own click.
    std::vector<const QWidget *> owners;
    // Runs while the message is up, as the code behind a modal box waits there for the player.
    std::function<void()> onMessage;

private:
    void record(std::string_view text, MessageKind kind, const QWidget *owner)
    {
        messages.push_back({std::string(text), kind});
        owners.push_back(owner);
        if (onMessage)
            onMessage();
    }
};

// Records what a window asks of the window lifecycle, in order: "show skillcalc2".
class RecordingWindows final : public Windows {
public:
    void load(std::string_view window) override { record("load", window); }
    void show(std::string_view window) override { record("show", window); }
    void hide(std::string_view window) override { record("hide", window); }
    void unload(std::string_view window) override { record("unload", window); }

    QStringList calls;

private:
    void record(const char *what, std::string_view window)
    {
        calls << QString::fromLatin1(what) + QLatin1Char(' ') + toQString(window);
    }
};

// Closes and reports any modal widget that appears, so a forgotten seam fails the test instead
// of hanging the run.
class ModalWatchdog {
public:
    ModalWatchdog()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_seen << modal->windowTitle();
                modal->close();
            }
        });
        m_timer.start();
    }
    // Titles of the modal widgets that appeared since the last call.
    QStringList takeSeen() { return std::exchange(m_seen, {}); }

private:
    QTimer m_timer;
    QStringList m_seen;
};

// What a control shows: a frame's caption, a box's text, a list's shown text, a caption.
inline QString shownText(const QWidget *control)
{
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (auto *box = qobject_cast<const QComboBox *>(control))
        return box->currentText();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(control))
        return box->toPlainText();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return {};
}

// What a control holds that a player could see change: its text, whether it is ticked, and a
// drop-down list's items.
inline QString shownState(const QWidget *control)
{
    QString state = shownText(control);
    if (auto *button = qobject_cast<const QAbstractButton *>(control); button && button->isCheckable())
        state += button->isChecked() ? QStringLiteral("\x01[x]") : QStringLiteral("\x01[ ]");
    if (auto *list = qobject_cast<const QComboBox *>(control)) {
        for (int i = 0; i < list->count(); ++i)
            state += QLatin1Char('\x01') + list->itemText(i);
    }
    return state;
}

// Everything the player sees of a window's boxes, lists and buttons, one "name=state" each.
inline QStringList everythingShown(const QWidget &window)
{
    QStringList shown;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const bool held = qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control)
            || qobject_cast<const QComboBox *>(control) || qobject_cast<const QAbstractButton *>(control);
        // Not the parts of a control, such as the line edit of an editable list.
        const bool part = control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
            || qobject_cast<const QComboBox *>(control->parentWidget());
        if (held && !part)
            shown << control->objectName() + QLatin1Char('=') + shownState(control);
    }
    return shown;
}

// A calculation's CR LF result text as its multi-line box shows it: Qt keeps plain line feeds.
inline QString asShown(const QString &resultText)
{
    return QString(resultText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
inline QString asShown(std::string_view resultText)
{
    return asShown(toQString(resultText));
}
inline QString asShown(const char *resultText)
{
    return asShown(std::string_view(resultText));
}

// Presses a calculate button and checks what a calculation that goes through does: no message,
// and the result box holds the result text, as lines.
inline void pressAndCheckResult(QWidget &window, const char *button, const char *resultBox,
                                const RecordingMessenger &messenger, const QString &resultText)
{
    auto *pressed = window.findChild<QAbstractButton *>(QString::fromLatin1(button));
    auto *result = window.findChild<QPlainTextEdit *>(QString::fromLatin1(resultBox));
    QVERIFY2(pressed != nullptr && result != nullptr, button);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(messenger.messages, std::vector<Message>{});
    QCOMPARE(result->toPlainText(), asShown(resultText));
}

// The columns of a generated table's controls as the players' guides lay them out: the name, a
// class the control is, its parent's name, what it shows, its place in twips, and for a label the
// box it names (announced with it by screen readers).
inline void addControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("buddy");
}

// One row of those columns, named after the control.
inline void addControlRow(const char *name, const char *type, const char *parent, const char *text, QRect twips,
                          const char *buddy = "")
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(type) << QString::fromLatin1(parent)
                        << QString::fromUtf8(text) << twips << QString::fromLatin1(buddy);
}

// One row of those columns against the window's control of that name.
inline void checkControlRow(const QWidget &window)
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(QString, buddy);

    const QWidget *control = window.findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    QVERIFY2(control->inherits(type.toLatin1().constData()), control->metaObject()->className());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(shownText(control), text);
    const PixelRect px = toPixels({twips.x(), twips.y(), twips.width(), twips.height()});
    QCOMPARE(control->geometry(), QRect(px.x, px.y, px.width, px.height));
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        QVERIFY(label->buddy() != nullptr);
        QCOMPARE(label->buddy()->objectName(), buddy);
    }
}

// Replaces a box's text as a player does: select all, delete, type.
inline void retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    // QTest types only ASCII key by key; Hangul arrives as one key event carrying its text, the
    // way an input method hands over a finished syllable.
    if (ascii)
        QTest::keyClicks(box, text);
    else
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// Gives the focus to a window's control (to the window itself for an empty name) and presses
// keys as a keyboard does, each to whatever holds the focus by then: "Down Right Num+Enter", in
// QKeySequence's portable names ("Num+" for the keypad). Shows and activates the window first.
inline void pressKeys(QWidget *window, const QString &focused, const QString &keys)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *target = focused.isEmpty() ? window : window->findChild<QWidget *>(focused);
    QVERIFY2(target != nullptr, qPrintable(focused));
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        QVERIFY2(sequence.count() == 1, qPrintable(key));
        QTest::keyClick(window->windowHandle(), sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

// Captions wider than their control at the interface font; empty when everything fits.
inline QStringList clippedCaptions(const QWidget *window)
{
    QStringList clipped;
    auto check = [&](const QWidget *control, const QString &text, int room) {
        const int needed = control->fontMetrics().horizontalAdvance(text);
        if (!text.isEmpty() && needed > room)
            clipped << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                           .arg(control->objectName(), text)
                           .arg(needed)
                           .arg(room);
    };
    for (const QLabel *label : window->findChildren<QLabel *>())
        check(label, label->text(), label->contentsRect().width());
    // A caption that wraps: no line wider than the room, and every line's baseline inside
    // it (the glyphs stand on it; only descenders go below).
    auto checkWrapped = [&](const QWidget *control, const QString &text, const QRect &room) {
        const QFontMetrics metrics = control->fontMetrics();
        const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        const int lines = std::max(1, needed.height() / metrics.lineSpacing());
        const int height = (lines - 1) * metrics.lineSpacing() + metrics.ascent();
        if (needed.width() > room.width() || height > room.height()) {
            clipped << QStringLiteral("%1 \"%2\" needs %3 × %4 px, has %5 × %6")
                           .arg(control->objectName(), text)
                           .arg(needed.width())
                           .arg(height)
                           .arg(room.width())
                           .arg(room.height());
        }
    };
    // The room is the one the style draws the caption in, beside a check box's or an option's
    // indicator and inside a button's bevel: the style clips the caption there.
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const auto *command = qobject_cast<const CommandButton *>(button);
        const auto *box = qobject_cast<const FormCheckBox *>(button);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QStyle::SubElement contents = qobject_cast<const QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
            : qobject_cast<const QRadioButton *>(button)                            ? QStyle::SE_RadioButtonContents
                                                                                    : QStyle::SE_PushButtonContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        if ((command != nullptr && command->wrapsCaption()) || (box != nullptr && box->wordWrap()))
            checkWrapped(button, button->text(), room);
        else
            check(button, button->text(), room.width());
    }
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        const auto *formFrame = qobject_cast<const FormFrame *>(frame);
        check(frame, frame->title(), formFrame != nullptr ? formFrame->captionRoom().width() : frame->width() - 16);
    }
    return clipped;
}

// Controls a screen reader reaches that it could announce only as "a button" or "a text box":
// without a caption, a label that names them or an accessible name. Empty when all have one.
inline QStringList unnamedControls(const QWidget *window)
{
    QStringList unnamed;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool reached = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)
            || qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QComboBox *>(control)
            || qobject_cast<QLabel *>(control);
        // The line edit inside an editable drop-down list is announced with the list.
        if (!reached || control->objectName().isEmpty())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << control->objectName();
    }
    return unnamed;
}

// Saves the window as a PNG when VANTOR_SNAPSHOT_DIR is set, for a person to look at; a variant
// (the screen it was on) goes into the file name after the window's.
inline void saveSnapshot(QWidget *window, const QString &variant = {})
{
    const QString folder = qEnvironmentVariable("VANTOR_SNAPSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString name = variant.isEmpty() ? window->objectName() : window->objectName() + QLatin1Char('-') + variant;
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace vantor::testing
