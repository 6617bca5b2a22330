// What every one of the twenty-one windows must do, each built from its catalogue entry: its
// caption and fixed or sizable border, its controls exactly as its sound table gives them, the
// close box and the close button, and captions that fit and name every control.
#include "common/form_controls.h"
#include "common/form_window.h"
#include "common/tests/core_test_support.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "common/twips.h"
#include "common/window_table.h"
#include "shell/main_table.h"
#include "shell/tests/suite_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <memory>
#include <set>

using namespace vantor;
using testing::nameOf;

namespace {

// The Qt class the builder makes for a kind of control.
const char *classOf(const ControlRow &control)
{
    switch (control.kind) {
    case ControlKind::Label:
        return control.clickable ? "vantor::ClickableLabel" : "QLabel";
    case ControlKind::TextBox:
        return "vantor::FormTextBox";
    case ControlKind::MultiLineTextBox:
        return "QPlainTextEdit";
    case ControlKind::Button:
    case ControlKind::PictureButton:
        return "vantor::CommandButton";
    case ControlKind::Frame:
        return "QGroupBox";
    case ControlKind::CheckBox:
        return "QCheckBox";
    case ControlKind::OptionButton:
        return "QRadioButton";
    case ControlKind::ComboBox:
        return "QComboBox";
    }
    return "";
}

// A built control against its row's text and flags.
void checkFlags(const ControlRow &control, const QWidget *built)
{
    const QString name = toQString(control.name);
    // A label may be given more once it is built: the menu's links their addresses.
    if (control.kind == ControlKind::Label)
        QVERIFY2(testing::shownText(built).startsWith(toQString(control.text)), qPrintable(name));
    else
        QCOMPARE(testing::shownText(built), toQString(control.text));
    if (auto *button = qobject_cast<const QAbstractButton *>(built); button && button->isCheckable())
        QVERIFY2(button->isChecked() == control.checked, qPrintable(name));
    if (auto *label = qobject_cast<const QLabel *>(built); label && !control.buddy.empty()) {
        QVERIFY2(label->buddy() != nullptr, qPrintable(name));
        QCOMPARE(label->buddy()->objectName(), toQString(control.buddy));
    }
    if (control.textColour) {
        const QColor colour(control.textColour->red, control.textColour->green, control.textColour->blue);
        const QPalette::ColorRole role = control.kind == ControlKind::Label ? QPalette::WindowText : QPalette::Text;
        QCOMPARE(built->palette().color(role), colour);
    }
    if (control.backColour) {
        const QColor colour(control.backColour->red, control.backColour->green, control.backColour->blue);
        QCOMPARE(built->palette().color(QPalette::Base), colour);
    }
    QCOMPARE(built->font().bold(), control.bold);
    if (!control.accessibleName.empty())
        QCOMPARE(built->accessibleName(), toQString(control.accessibleName));
    if (auto *box = qobject_cast<const QLineEdit *>(built)) {
        QCOMPARE(box->maxLength(), control.maxLength > 0 ? control.maxLength : 32767);
        // A design text wider than its box shows its leading digits, not its last ones.
        QCOMPARE(box->cursorPosition(), 0);
    }
    if (auto *box = qobject_cast<const QPlainTextEdit *>(built))
        QCOMPARE(box->verticalScrollBarPolicy(),
                 control.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (auto *box = qobject_cast<const FormCheckBox *>(built))
        QCOMPARE(box->wordWrap(), control.wordWrap);
    if (control.kind == ControlKind::PictureButton) {
        QCOMPARE(qobject_cast<const QAbstractButton *>(built)->iconSize(), pictureSize(control.picture));
        QCOMPARE(built->toolTip(), toQString(control.accessibleName));
    }
}

// Uses toPixels() for the expected rectangle, so the comparison tests where a control is placed
// and not the conversion itself.
QRect pixels(const TwipRect &twips)
{
    const PixelRect px = toPixels(twips);
    return {px.x, px.y, px.width, px.height};
}

}  // namespace

class EveryWindowTest : public testing::SuiteTest {
    Q_OBJECT
private slots:
    void init();
    void everyWindowHasItsOwnName();
    void captionAndBorder_data() { testing::addEveryWindowRows(); }
    void captionAndBorder();
    void tableIsSoundAndTheWindowIsIt_data() { testing::addEveryWindowRows(); }
    void tableIsSoundAndTheWindowIsIt();
    void resizingMovesNoControl_data() { testing::addEveryWindowRows(); }
    void resizingMovesNoControl();
    void closeBoxUnloads_data() { testing::addEveryWindowRows(); }
    void closeBoxUnloads();
    void closeButtonHidesAndUnloads_data() { testing::addEveryWindowRows(); }
    void closeButtonHidesAndUnloads();
    void captionsFitAndEveryControlHasAName_data() { testing::addEveryWindowRows(); }
    void captionsFitAndEveryControlHasAName();
    void aSpareOpensAsTheFreshWindowPixelForPixel_data() { testing::addEveryWindowRows(); }
    void aSpareOpensAsTheFreshWindowPixelForPixel();

private:
    // The window's table, as its catalogue entry gives it.
    HeldTable tableOf(const QString &window) const;
    // Loaded as the menu loads it, then shown as it is (the window manager's placement on small
    // screens is screen_fit_test's). Every window but the menu is taken from its spare, as a
    // player opens it, once the menu is on the screen and has expected it.
    FormWindow *open(const QString &window);
    // The menu on the screen, and a spare of the window ready, built at idle.
    bool spareReady(const QString &window);
};

void EveryWindowTest::init()
{
    startSuite();
}

void EveryWindowTest::everyWindowHasItsOwnName()
{
    // Each of the twenty-one windows once, the menu first, under its table's name; every window
    // the menu's buttons name is among them.
    std::set<std::string_view> names;
    for (const WindowEntry &entry : m_suite->catalogue()) {
        names.insert(entry.name);
        QCOMPARE(toQString(entry.table().table().name), toQString(entry.name));
    }
    QCOMPARE(names.size(), std::size_t(21));
    QCOMPARE(m_suite->catalogue().size(), std::size_t(21));
    QCOMPARE(m_suite->catalogue().front().name, std::string_view("main"));
    for (const MenuEntry &entry : kMenuEntries) {
        QVERIFY2(names.contains(entry.target), entry.target.data());
        for (std::string_view window : entry.unloadFirst)
            QVERIFY2(names.contains(window), window.data());
    }
}

HeldTable EveryWindowTest::tableOf(const QString &window) const
{
    const auto entry = std::ranges::find(m_suite->catalogue(), nameOf(window), &WindowEntry::name);
    if (entry == m_suite->catalogue().end())
        qFatal("no window %s", qPrintable(window));
    return entry->table();
}

bool EveryWindowTest::spareReady(const QString &window)
{
    if (!m_suite->showMenu())
        return false;
    m_suite->windows().expect("main", nameOf(window));
    return QTest::qWaitFor([&] { return m_suite->windows().hasSpare(nameOf(window)); });
}

FormWindow *EveryWindowTest::open(const QString &name)
{
    if (name != QLatin1String("main") && !spareReady(name))
        return nullptr;
    m_suite->windows().load(nameOf(name));
    FormWindow *window = m_suite->window(nameOf(name));
    if (window == nullptr)
        return nullptr;
    window->show();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void EveryWindowTest::captionAndBorder()
{
    QFETCH(QString, window);
    const HeldTable held = tableOf(window);
    const WindowTable &table = held.table();

    m_suite->windows().load(nameOf(window));
    const FormWindow *built = m_suite->window(nameOf(window));
    QVERIFY(built != nullptr);
    QCOMPARE(built->objectName(), window);
    QCOMPARE(built->windowTitle(), toQString(table.caption));
    // The client area; where an outer size is given, that.
    const QSize client(twipsToPixels(table.clientWidth), twipsToPixels(table.clientHeight));
    QCOMPARE(built->size(), client);
    QCOMPARE(built->formSize(), client);
    // A top-level window of its own, not a dialog of another; a single border without minimise
    // and maximise buttons that the player cannot resize, or a sizable one with both.
    const bool sizable = table.sizable;
    QCOMPARE(built->windowType(), Qt::Window);
    QVERIFY(built->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(built->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), sizable);
    QCOMPARE(built->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), sizable);
    QCOMPARE(built->minimumSize() == built->maximumSize(), !sizable);
    if (!sizable)
        QCOMPARE(built->maximumSize(), client);
}

void EveryWindowTest::tableIsSoundAndTheWindowIsIt()
{
    QFETCH(QString, window);
    const HeldTable held = tableOf(window);
    const WindowTable &table = held.table();
    const QString problems = testing::tableProblemsText(table);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QCOMPARE(toQString(table.name), window);

    m_suite->windows().load(nameOf(window));
    const FormWindow *loaded = m_suite->window(nameOf(window));
    QVERIFY(loaded != nullptr);
    QCOMPARE(loaded->windowTitle(), toQString(table.caption));
    QCOMPARE(loaded->formSize(), QSize(twipsToPixels(table.clientWidth), twipsToPixels(table.clientHeight)));
    // Every control of the table, of its kind, in its frame and place, with its caption or
    // design text, its tick, its flags and, for a label, the box it names; and no control the
    // table does not have.
    QStringList named;
    for (const ControlRow &control : table.controls) {
        const QString name = toQString(control.name);
        named << name;
        const QWidget *built = loaded->findChild<QWidget *>(name);
        QVERIFY2(built != nullptr, qPrintable(name));
        QVERIFY2(built->inherits(classOf(control)),
                 qPrintable(name + QLatin1Char(' ') + built->metaObject()->className()));
        const QString parent = control.parent.empty() ? window : toQString(control.parent);
        QCOMPARE(built->parentWidget()->objectName(), parent);
        QCOMPARE(built->geometry(), pixels(control.rect));
        checkFlags(control, built);
    }
    for (const QWidget *control : loaded->findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(named.contains(control->objectName()), qPrintable(control->objectName()));
    }
}

void EveryWindowTest::resizingMovesNoControl()
{
    QFETCH(QString, window);
    FormWindow *shown = open(window);
    QVERIFY(shown != nullptr);
    const QList<QWidget *> controls = shown->findChildren<QWidget *>();
    QList<QRect> before;
    for (const QWidget *control : controls)
        before << control->geometry();
    const QSize loaded = shown->size();
    const bool sizable = shown->minimumSize() != shown->maximumSize();

    // Larger and smaller: a sizable window takes either size, a fixed one keeps its own, and
    // the controls stay where the table put them.
    for (const QSize size : {loaded + QSize(200, 150), loaded - QSize(100, 100)}) {
        shown->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(shown->size(), sizable ? size : loaded);
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), before[i]);
    }
}

void EveryWindowTest::closeBoxUnloads()
{
    QFETCH(QString, window);
    QPointer<FormWindow> shown = open(window);
    QVERIFY(shown != nullptr);

    QVERIFY(shown->close());

    QVERIFY(!m_suite->windows().isLoaded(nameOf(window)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shown.isNull());
}

void EveryWindowTest::closeButtonHidesAndUnloads()
{
    QFETCH(QString, window);
    const HeldTable held = tableOf(window);
    const auto controls = held.table().controls;
    const auto close = std::ranges::find(controls, std::string_view("닫기"), &ControlRow::text);
    if (close == controls.end())
        QSKIP("no close button");
    QPointer<FormWindow> shown = open(window);
    QVERIFY(shown != nullptr);

    QTest::mouseClick(shown->findChild<QPushButton *>(toQString(close->name)), Qt::LeftButton);

    QVERIFY(shown.isNull() || shown->isHidden());
    QVERIFY(!m_suite->windows().isLoaded(nameOf(window)));
    QVERIFY(m_suite->messenger.messages.empty());
}

void EveryWindowTest::captionsFitAndEveryControlHasAName()
{
    QFETCH(QString, window);
    FormWindow *shown = open(window);
    QVERIFY(shown != nullptr);

    const QStringList clipped = testing::clippedCaptions(shown);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList unnamed = testing::unnamedControls(shown);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    testing::saveSnapshot(shown);
}

void EveryWindowTest::aSpareOpensAsTheFreshWindowPixelForPixel()
{
    QFETCH(QString, window);
    if (window == QLatin1String("main"))
        QSKIP("the menu is the first window: it has no spare");
    // What the screen shows of it (its backing store, as the platform gives it), at first and
    // once a player has ticked its first box and typed into its first text box.
    const auto pictures = [](FormWindow *shown) {
        const auto onScreen = [shown] {
            shown->repaint();
            return shown->screen()->grabWindow(shown->winId()).toImage();
        };
        QList<QImage> drawn{onScreen()};
        if (auto *box = shown->findChild<QCheckBox *>())
            QTest::mouseClick(box, Qt::LeftButton);
        if (auto *box = shown->findChild<QLineEdit *>())
            QTest::keyClicks(box, QStringLiteral("7"));
        drawn << onScreen();
        return drawn;
    };
    // Fresh: nothing is on the screen yet, so nothing has been built ahead.
    m_suite->windows().load(nameOf(window));
    FormWindow *fresh = m_suite->window(nameOf(window));
    QVERIFY(!m_suite->windows().hasSpare(nameOf(window)));
    fresh->show();
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    const QList<QImage> freshPictures = pictures(fresh);
    m_suite->windows().unload(nameOf(window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FormWindow *spare = open(window);
    QVERIFY(spare != nullptr);
    QVERIFY(!m_suite->windows().hasSpare(nameOf(window)));
    QVERIFY(pictures(spare) == freshPictures);
}

// The class declares Q_OBJECT in a .cpp file, so moc's output has to be included after it, or its
// meta object would be missing at link time.
VANTOR_WINDOW_TEST_MAIN(EveryWindowTest)
#include "every_window_test.moc"
