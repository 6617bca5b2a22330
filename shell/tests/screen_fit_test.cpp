// Every window on small and scaled screens: it opens inside the screen's free area, a window
// too large for it scrolls to every control, one that fits is exactly its table, and every
// text box shows its design text whole. ctest runs it once per screen (laptop and full HD, at
// 100 % and 200 %), each described to the offscreen platform by a configuration file.
#include "common/form_controls.h"
#include "common/form_window.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "shell/tests/suite_test_support.h"

#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTest>

#include <memory>

using namespace vantor;
using testing::nameOf;

namespace {

QRect frameMargins(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Sets a box's text, shown from its start, without any change rule of the window seeing it.
void setQuietly(FormTextBox *box, const QString &text)
{
    const QSignalBlocker quiet(box);
    box->setText(text);
    box->setCursorPosition(0);
}

// The text with every digit replaced by the font's widest.
QString widestDigits(QString text, const QFontMetrics &metrics)
{
    QChar widest = QLatin1Char('0');
    for (QChar digit = QLatin1Char('1'); digit <= QLatin1Char('9'); digit = QChar(digit.unicode() + 1)) {
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    }
    for (QChar &c : text) {
        if (c.isDigit())
            c = widest;
    }
    return text;
}

// The first and last column of device pixels in which the box's text leaves ink: where the box
// drawn with its text differs from the box drawn empty.
std::pair<int, int> inkColumns(FormTextBox *box)
{
    const QString text = box->text();
    const QImage shown = box->grab().toImage();
    setQuietly(box, QString());
    const QImage empty = box->grab().toImage();
    setQuietly(box, text);
    int first = -1;
    int last = -1;
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            if (shown.pixel(x, y) != empty.pixel(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

}  // namespace

class ScreenFitTest : public testing::SuiteTest {
    Q_OBJECT
private slots:
    void init();
    void theScreenIsTheOneDescribed();
    void everyWindowOpensInsideTheScreen_data() { testing::addEveryWindowRows("windowName"); }
    void everyWindowOpensInsideTheScreen();
    void everyControlOfALargeWindowScrollsIntoView_data() { testing::addEveryWindowRows("windowName"); }
    void everyControlOfALargeWindowScrollsIntoView();
    void everyDesignTextShowsWhole_data() { testing::addEveryWindowRows("windowName"); }
    void everyDesignTextShowsWhole();
    void whereTheDesktopPlacesWindowsALargeOneMayBeResized_data() { testing::addEveryWindowRows("windowName"); }
    void whereTheDesktopPlacesWindowsALargeOneMayBeResized();

private:
    FormWindow *open(const QString &window);
    // Whether the window's table, in its frame, fits the screen's free area.
    static bool fits(const FormWindow *window);
};

void ScreenFitTest::init()
{
    // As in the program, the menu is on the screen before any tool opens.
    QVERIFY(startSuite().showMenu());
}

FormWindow *ScreenFitTest::open(const QString &name)
{
    m_suite->windows().show(nameOf(name));
    FormWindow *window = m_suite->window(nameOf(name));
    if (window != nullptr && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

bool ScreenFitTest::fits(const FormWindow *window)
{
    const QRect frame = frameMargins(window);
    const QSize outer = window->formSize() + QSize(frame.left() + frame.width(), frame.top() + frame.height());
    const QSize room = window->screen()->availableGeometry().size();
    return outer.width() <= room.width() && outer.height() <= room.height();
}

void ScreenFitTest::theScreenIsTheOneDescribed()
{
    // Without its configuration file the platform would offer a roomy default screen, and the
    // checks below would pass without ever meeting a small one.
    const QString expected = qEnvironmentVariable("VANTOR_TEST_SCREEN");
    QVERIFY2(!expected.isEmpty(), "run by ctest, which names the screen it describes");
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QString actual = QStringLiteral("%1x%2@%3")
                               .arg(screen->geometry().width())
                               .arg(screen->geometry().height())
                               .arg(screen->devicePixelRatio());
    QCOMPARE(actual, expected);
}

void ScreenFitTest::everyWindowOpensInsideTheScreen()
{
    QFETCH(QString, windowName);
    FormWindow *window = open(windowName);
    QVERIFY(window != nullptr);
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3×%4 on %5×%6")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
    if (fits(window)) {
        // Exactly its table: no scroll area (the controls still stand in the window itself),
        // and the whole frame centred.
        QVERIFY(window->scrollArea() == nullptr);
        QCOMPARE(window->size(), window->formSize());
        const QPoint offCentre = window->frameGeometry().center() - area.center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2 off centre").arg(offCentre.x()).arg(offCentre.y())));
    } else {
        QVERIFY(window->scrollArea() != nullptr);
        // Shrunk where it must, and a scroll bar only where the window has taken the whole
        // area and the form is still larger.
        const QScrollArea *scroller = window->scrollArea();
        const QSize viewport = scroller->viewport()->size();
        const bool across = scroller->horizontalScrollBar()->isVisible();
        const bool down = scroller->verticalScrollBar()->isVisible();
        QCOMPARE(across, viewport.width() < window->formSize().width());
        QCOMPARE(down, viewport.height() < window->formSize().height());
        QVERIFY(across || down);
        if (across)
            QCOMPARE(window->frameGeometry().width(), area.width());
        if (down)
            QCOMPARE(window->frameGeometry().height(), area.height());
    }
    testing::saveSnapshot(window, qEnvironmentVariable("VANTOR_TEST_SCREEN"));
}

void ScreenFitTest::everyControlOfALargeWindowScrollsIntoView()
{
    QFETCH(QString, windowName);
    FormWindow *window = open(windowName);
    QVERIFY(window != nullptr);
    QScrollArea *scroller = window->scrollArea();
    if (scroller == nullptr)
        QSKIP("fits this screen");
    const QWidget *viewport = scroller->viewport();
    const QList<QWidget *> controls = scroller->widget()->findChildren<QWidget *>();
    int reached = 0;
    for (QWidget *control : controls) {
        // The table's controls; a frame's own are checked one by one.
        if (control->objectName().isEmpty() || qobject_cast<QGroupBox *>(control) != nullptr)
            continue;
        // The whole control, not only a text box's cursor, as ensureWidgetVisible would.
        const QRect onPage(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
        scroller->ensureVisible(onPage.center().x(), onPage.center().y(), control->width() / 2 + 1,
                                control->height() / 2 + 1);
        const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
        QVERIFY2(viewport->rect().contains(shown), qPrintable(control->objectName()));
        ++reached;
    }
    QVERIFY(reached > 0);
    // Tab still walks the controls in table order, now that they stand in the scroll area.
    QList<QWidget *> tabOrder;
    for (QWidget *control : window->form().all<QWidget>()) {
        if (control->focusPolicy() & Qt::TabFocus)
            tabOrder << control;
    }
    QList<QWidget *> walked;
    QWidget *next = tabOrder.constFirst();
    do {
        if (tabOrder.contains(next))
            walked << next;
        next = next->nextInFocusChain();
    } while (next != tabOrder.constFirst() && walked.size() <= tabOrder.size());
    QCOMPARE(walked, tabOrder);
    // And Tab scrolls to the control it reaches: from the top to the last one, at the bottom.
    QWidget *last = tabOrder.constLast();
    QWidget *beforeLast = tabOrder.at(tabOrder.size() - 2);
    beforeLast->setFocus(Qt::OtherFocusReason);
    scroller->ensureVisible(0, 0);
    QVERIFY(!viewport->rect().contains(last->mapTo(viewport, QPoint(0, 0))));
    QTest::keyClick(beforeLast, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    // At least its start, where a box's cursor stands: a box wider than the view shows that.
    QVERIFY(viewport->rect().contains(last->mapTo(viewport, QPoint(0, 0))));
}

void ScreenFitTest::everyDesignTextShowsWhole()
{
    QFETCH(QString, windowName);
    FormWindow *window = open(windowName);
    QVERIFY(window != nullptr);
    // No blinking cursor in the pictures.
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
    const qreal scale = window->devicePixelRatioF();
    QStringList cut;
    for (FormTextBox *box : window->findChildren<FormTextBox *>()) {
        const QString design = box->text();
        if (design.isEmpty())
            continue;
        // The design text, and a value a player types in its place: as many digits, each the
        // widest the font has.
        for (const QString &text : {design, widestDigits(design, box->fontMetrics())}) {
            setQuietly(box, text);
            const auto [first, last] = inkColumns(box);
            // The same box, wide enough for anything: where the ink runs when nothing cuts it.
            const int width = box->width();
            box->resize(width + 200, box->height());
            const auto [wideFirst, wideLast] = inkColumns(box);
            box->resize(width, box->height());
            // Whole, and inside the frame: the frame is drawn over the text, so a text that
            // runs into it loses columns.
            const int frame = qRound(scale);
            const bool whole
                = first == wideFirst && last == wideLast && first >= frame && last < qRound(width * scale) - frame;
            if (!whole) {
                cut << QStringLiteral("%1 \"%2\": ink %3–%4 of %5 device pixels, %6–%7 unclipped")
                           .arg(box->objectName(), text)
                           .arg(first)
                           .arg(last)
                           .arg(qRound(width * scale))
                           .arg(wideFirst)
                           .arg(wideLast);
            }
        }
        setQuietly(box, design);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void ScreenFitTest::whereTheDesktopPlacesWindowsALargeOneMayBeResized()
{
    QFETCH(QString, windowName);
    // As under a Wayland compositor, which places every window itself.
    QVERIFY(startSuite({.desktop = Desktop{.windowSystem = WindowSystem::PlacesItself}}).showMenu());
    FormWindow *window = open(windowName);
    QVERIFY(window != nullptr);
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    if (window->windowFlags() & Qt::WindowMaximizeButtonHint)
        QSKIP("sizable by its table on every desktop");
    if (fits(window)) {
        // Exactly its table, and fixed.
        QVERIFY(window->scrollArea() == nullptr);
        QCOMPARE(window->minimumSize(), window->formSize());
        QCOMPARE(window->maximumSize(), window->formSize());
        return;
    }
    // Opened as on any other desktop, and the desktop may shrink it further; it may grow up to
    // the size at which the whole form shows beside its scroll bars, and no further.
    QScrollArea *scroller = window->scrollArea();
    QVERIFY(scroller != nullptr);
    QVERIFY(window->minimumSize().width() < window->width() && window->minimumSize().height() < window->height());
    const QSize largest = window->maximumSize();
    QVERIFY(largest.width() >= window->formSize().width() && largest.height() >= window->formSize().height());
    const int scrollBar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QVERIFY(largest.width() <= window->formSize().width() + scrollBar);
    QVERIFY(largest.height() <= window->formSize().height() + scrollBar);
    window->resize(largest);
    QCOMPARE(window->size(), largest);
    QTRY_VERIFY(scroller->size() == largest);
    const QSize shown = scroller->viewport()->size();
    QVERIFY(shown.width() >= window->formSize().width() && shown.height() >= window->formSize().height());
}

VANTOR_WINDOW_TEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
