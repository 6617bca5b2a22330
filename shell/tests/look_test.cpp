// Every window under one style or desktop platform theme, as ctest runs it (look_test_*): in the
// one look (Fusion, the light palette, the interface font) wherever the desktop or
// QT_STYLE_OVERRIDE asks for another, so exactly as without any theme; in the player's style
// where one is named on the command line. Under each, read from the rendered pixels: every box
// draws its text where it stands and shows its selection, every caption is whole, and every
// button's caption stands out from the button.
//
// The environment says what is asked: VANTOR_LOOK names the look (its pictures go to
// VANTOR_LOOK_PICTURES/<look>/), VANTOR_LOOK_STYLE the style that must draw, VANTOR_LOOK_PLUGIN
// the plugin (under Qt's plugin folders) and VANTOR_LOOK_PACKAGE the Debian package the look
// needs, skipped without it; VANTOR_LOOK_REFERENCE the folder of the pictures to equal.
#include "common/app_look.h"
#include "common/form_controls.h"
#include "common/form_window.h"
#include "common/qt_text.h"
#include "common/tests/ui_test_support.h"
#include "shell/screenshots/picture_file.h"
#include "shell/tests/pixel_support.h"
#include "shell/tests/suite_test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace vantor;
using namespace vantor::testing;

namespace {

// A pixel is ink where it stands out from the background at least this much; glyphs' softened
// edges fall below.
constexpr double kInk = 1.5;

// The bounds of the pixels of a part of a picture that stand out from its background colour,
// and the strongest contrast among them; empty bounds where nothing does.
struct Ink {
    QRect bounds;
    double strongest = 1;
};

Ink inkIn(const QImage &image, const QRect &part, const QColor &background)
{
    Ink ink;
    const QRect inside = part.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double ratio = contrast(QColor(image.pixel(x, y)), background);
            if (ratio >= kInk) {
                ink.bounds |= QRect(x, y, 1, 1);
                ink.strongest = std::max(ink.strongest, ratio);
            }
        }
    }
    return ink;
}

// The pixels that differ between two pictures of the same widget: what a text adds.
QRect difference(const QImage &with, const QImage &without)
{
    QRect bounds;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a text box, a list's box or a multi-line box has its text, inside its frame.
QRect textRoom(QWidget *box)
{
    if (auto *lines = qobject_cast<QPlainTextEdit *>(box))
        return lines->viewport()->geometry();
    if (auto *list = qobject_cast<QComboBox *>(box))
        return list->lineEdit()->geometry();
    return box->rect().adjusted(1, 1, -1, -1);
}

// Sets the text a box shows without running its window's change rules.
void setShown(QWidget *box, const QString &text)
{
    const QSignalBlocker quiet(box);
    if (auto *lines = qobject_cast<QPlainTextEdit *>(box)) {
        lines->setPlainText(text);
    } else if (auto *list = qobject_cast<QComboBox *>(box)) {
        const QSignalBlocker quietToo(list->lineEdit());
        list->setEditText(text);
        list->lineEdit()->setCursorPosition(0);
    } else if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setText(text);
        line->setCursorPosition(0);
    }
}

// What is wrong with how a box draws its text (its own, or a number where it has none): nothing
// drawn, drawn off its place or cut, too faint to read, or a selection that does not show.
QStringList boxFaults(QWidget *box)
{
    const QString held = shownText(box);
    const QString text = held.isEmpty() ? QStringLiteral("1234") : held.section(QLatin1Char('\n'), 0, 0);
    const QString name = box->objectName();
    // A box whose text has the colour of its background (the chat colour preview, until a
    // colour is chosen) is meant to show nothing yet.
    if (box->palette().color(QPalette::Text) == box->palette().color(QPalette::Base))
        return {};
    setShown(box, QString());
    const QImage empty = picture(box);
    setShown(box, text);
    const QImage shown = picture(box);
    QStringList faults;
    const QRect room = textRoom(box);
    const QRect drawn = difference(shown, empty);
    const Ink ink = inkIn(shown, drawn, mostCommonColour(shown, room));
    const int advance = box->fontMetrics().horizontalAdvance(text);
    if (drawn.isEmpty() || ink.bounds.isEmpty()) {
        faults << QStringLiteral("%1: \"%2\" not drawn").arg(name, text);
    } else {
        if (!room.contains(drawn))
            faults << QStringLiteral("%1: \"%2\" drawn at %3, outside %4")
                          .arg(name, text, describe(drawn), describe(room));
        // From the start of the room (a drop-down list's box keeps the style's own margin), and
        // whole: the glyphs' bearings keep a few pixels at the ends.
        if (qobject_cast<QComboBox *>(box) == nullptr && ink.bounds.left() > room.left() + 6)
            faults << QStringLiteral("%1: \"%2\" starts at %3, not at the box's start %4")
                          .arg(name, text)
                          .arg(ink.bounds.left())
                          .arg(room.left());
        if (ink.bounds.width() < advance - 4)
            faults << QStringLiteral("%1: \"%2\" shows %3 of its %4 px")
                          .arg(name, text)
                          .arg(ink.bounds.width())
                          .arg(advance);
        if (ink.strongest < 4.5)
            faults << QStringLiteral("%1: \"%2\" at a contrast of %3 : 1").arg(name, text).arg(ink.strongest);
    }
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->selectAll();
        const QImage selected = picture(box);
        int highlighted = 0;
        for (int y = 0; y < selected.height(); ++y)
            for (int x = 0; x < selected.width(); ++x)
                highlighted
                    += QColor(selected.pixel(x, y)) == box->palette().color(QPalette::Inactive, QPalette::Highlight)
                    || QColor(selected.pixel(x, y)) == box->palette().color(QPalette::Active, QPalette::Highlight);
        if (highlighted < advance)
            faults << QStringLiteral("%1: the selection of \"%2\" shows %3 px").arg(name, text).arg(highlighted);
        line->deselect();
    }
    setShown(box, held);
    return faults;
}

// Where a control's caption goes at its own size: a button's inside its bevel, a check box's or
// an option's beside its indicator, a label's inside its margins.
QRect captionRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool pushButton = qobject_cast<QPushButton *>(button) != nullptr;
    return button->style()->subElementRect(pushButton ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents,
                                           &option, button);
}

// What is wrong with a control's caption: drawn with room to spare around it, the control made
// larger, it needs more room than the control has (it is cut at the control's own size), or it
// is too faint on a button to read. A caption that wraps keeps its width, and so its lines.
QStringList captionFaults(QWidget *control)
{
    QStringList faults;
    auto *button = qobject_cast<QAbstractButton *>(control);
    auto *label = qobject_cast<QLabel *>(control);
    const QString caption = button != nullptr ? button->text() : label != nullptr ? label->text() : QString();
    if (caption.isEmpty())
        return faults;
    const auto *command = qobject_cast<CommandButton *>(control);
    const auto *check = qobject_cast<FormCheckBox *>(control);
    const bool wraps = (command != nullptr && command->wrapsCaption()) || (check != nullptr && check->wordWrap());
    const QRect room = button != nullptr ? captionRoom(button) : label->contentsRect();
    const auto setCaption = [&](const QString &text) {
        if (button != nullptr)
            button->setText(text);
        else
            label->setText(text);
    };
    // The focus frame some styles draw around a focused caption is not the caption.
    const bool focused = control->hasFocus();
    control->clearFocus();
    const QSize own = control->size();
    control->resize(own + QSize(wraps ? 0 : 200, 100));
    const QImage roomy = picture(control);
    setCaption(QString());
    const QImage bare = picture(control);
    setCaption(caption);
    control->resize(own);
    if (focused)
        control->setFocus();

    const QRect drawn = difference(roomy, bare);
    const Ink ink = inkIn(roomy, drawn, drawn.isEmpty() ? QColor() : mostCommonColour(bare, drawn));
    const QString name = control->objectName();
    if (ink.bounds.isEmpty()) {
        faults << QStringLiteral("%1: \"%2\" not drawn").arg(name, caption);
        return faults;
    }
    if (ink.bounds.width() > room.width() || ink.bounds.height() > room.height())
        faults << QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6")
                      .arg(name, caption)
                      .arg(ink.bounds.width())
                      .arg(ink.bounds.height())
                      .arg(room.width())
                      .arg(room.height());
    if (command != nullptr && ink.strongest < 4.5)
        faults
            << QStringLiteral("%1: \"%2\" at a contrast of %3 : 1 on its button").arg(name, caption).arg(ink.strongest);
    return faults;
}

// The plugin a look needs, found in one of Qt's plugin folders.
bool pluginInstalled(const QString &plugin)
{
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        if (QFileInfo::exists(QDir(folder).filePath(plugin + QStringLiteral(".so"))))
            return true;
    }
    return false;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theLookIsTheOneAsked();
    void everyWindow_data();
    void everyWindow();

private:
    std::unique_ptr<SuiteFixture> m_suite;
    QDir m_pictures;
    std::optional<QDir> m_reference;
};

void LookTest::initTestCase()
{
    for (const QString &plugin :
         qEnvironmentVariable("VANTOR_LOOK_PLUGIN").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!pluginInstalled(plugin)) {
            const QString skip = QStringLiteral("Qt's %1 is not installed (Debian: %2)")
                                     .arg(plugin, qEnvironmentVariable("VANTOR_LOOK_PACKAGE"));
            QSKIP(qPrintable(skip));
        }
    }
    m_pictures.setPath(
        QDir(qEnvironmentVariable("VANTOR_LOOK_PICTURES", QDir::temp().filePath(QStringLiteral("vantor-looks"))))
            .filePath(qEnvironmentVariable("VANTOR_LOOK", QStringLiteral("default"))));
    QVERIFY(QDir().mkpath(m_pictures.path()));
    if (qEnvironmentVariableIsSet("VANTOR_LOOK_REFERENCE"))
        m_reference = QDir(qEnvironmentVariable("VANTOR_LOOK_REFERENCE"));
    // The focused box's cursor always drawn, as in the pictures of the default look.
    QApplication::setCursorFlashTime(0);
    m_suite = std::make_unique<SuiteFixture>();
    // A platform theme sets what it sets once the event loop runs (qt6ct its font).
    QTest::qWait(100);
}

void LookTest::theLookIsTheOneAsked()
{
    const QString style = qEnvironmentVariable("VANTOR_LOOK_STYLE");
    if (!style.isEmpty())
        QCOMPARE(QApplication::style()->name(), style);
    QCOMPARE(QApplication::font(), interfaceFont());
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xef, 0xef, 0xef));
    QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
}

void LookTest::everyWindow_data()
{
    addEveryWindowRows();
}

void LookTest::everyWindow()
{
    QFETCH(QString, window);
    // Opened as the program opens it, at its design-time values.
    const std::string id = nameOf(window);
    m_suite->windows().show(id);
    FormWindow *form = m_suite->window(id);
    QCoreApplication::processEvents();
    const QImage shown = picture(form);
    const QString file = window + QStringLiteral(".png");
    QVERIFY(savePicture(shown, m_pictures.filePath(file)));
    QStringList faults;
    if (m_reference) {
        const QImage reference(m_reference->filePath(file));
        QVERIFY2(!reference.isNull(), "the default look's test draws the pictures to equal");
        if (shown != reference.convertToFormat(QImage::Format_RGB32))
            faults << QStringLiteral("%1 is not drawn as in the default look %2")
                          .arg(m_pictures.filePath(file), m_reference->filePath(file));
    }

    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;  // the parts of a control: a list's line edit, a scroll area's inside
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)
            || qobject_cast<QComboBox *>(control))
            faults << boxFaults(control);
        else
            faults << captionFaults(control);
    }
    m_suite->windows().unload(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// As the program reads the command line: a style it names draws.
VANTOR_WINDOW_TEST_MAIN(LookTest)
#include "look_test.moc"
