// How the program's windows stack on a real window system while the player keeps one on top:
// what the program opens next, and every message box, comes above the kept window. Read from
// the window system itself: on X11 the window manager's stacking list and "above" states, with
// the player's clicks and keys sent through the X server, as the window manager judges new
// windows by them; on Windows the z-order and the topmost band, with input through Windows'
// own queue; on Wayland weston's scene graph (a client can ask for no "above" state there, and
// the compositor takes no input from a test: the steps go to the toolkit alone).
#include "common/keep_on_top.h"
#include "common/messenger.h"
#include "shell/tests/suite_test_support.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>

#include <array>
#else
#include "shell/tests/x11_session.h"
#endif

using namespace vantor;

namespace {

// What the player does and sees, through the window system the test runs on.
class LiveSession {
public:
    virtual ~LiveSession() = default;
    // The windows among those given, as the window system stacks them, bottom to top.
    virtual QList<QWidget *> stacked(const QList<QWidget *> &windows) = 0;
    // Whether the window system holds the window above the others; nothing where it has no
    // such state.
    virtual std::optional<bool> keptAbove(QWidget *window) = 0;
    // A click at a point of the widget.
    virtual void click(QWidget *widget, QPoint at) = 0;
    // A click on the control's middle.
    void clickOn(QWidget *control) { click(control, control->rect().center()); }
    // Alt+Up (on) or Alt+Down in the active window.
    virtual void keepOnTop(QWidget *window, bool on) = 0;
    // Text typed into a box: a click into it, then the keys.
    virtual void typeInto(QWidget *box, const QString &text) = 0;
    // Whether the window system activates windows and moves them where the program asks.
    virtual bool activatesAndPlaces() const { return true; }
};

#ifdef Q_OS_WIN
class WindowsLive final : public LiveSession {
public:
    QList<QWidget *> stacked(const QList<QWidget *> &windows) override
    {
        // EnumWindows goes from the top of the z-order down.
        std::vector<HWND> topFirst;
        EnumWindows(
            [](HWND window, LPARAM list) {
                reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&topFirst));
        QList<QWidget *> order;
        for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) {
            for (QWidget *window : windows) {
                if (reinterpret_cast<HWND>(window->winId()) == *it)
                    order << window;
            }
        }
        return order;
    }
    std::optional<bool> keptAbove(QWidget *window) override
    {
        return (GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    }
    void click(QWidget *widget, QPoint at) override
    {
        const QPoint spot = widget->mapToGlobal(at);
        SetCursorPos(spot.x(), spot.y());
        std::array<INPUT, 2> buttons{};
        buttons[0].type = buttons[1].type = INPUT_MOUSE;
        buttons[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        buttons[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(UINT(buttons.size()), buttons.data(), sizeof(INPUT));
    }
    void keepOnTop(QWidget *, bool on) override { press({VK_MENU, WORD(on ? VK_UP : VK_DOWN)}); }
    void typeInto(QWidget *box, const QString &text) override
    {
        clickOn(box);
        QTRY_VERIFY(box->hasFocus());
        for (QChar c : text)
            press({WORD(VkKeyScanW(c.unicode()) & 0xff)});
    }

private:
    // Keys pressed in order and released in reverse.
    static void press(std::initializer_list<WORD> keys)
    {
        std::vector<INPUT> strokes;
        for (WORD key : keys)
            strokes.push_back(stroke(key, 0));
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
            strokes.push_back(stroke(*key, KEYEVENTF_KEYUP));
        SendInput(UINT(strokes.size()), strokes.data(), sizeof(INPUT));
    }
    static INPUT stroke(WORD key, DWORD flags)
    {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags | (key == VK_UP || key == VK_DOWN ? KEYEVENTF_EXTENDEDKEY : 0);
        return input;
    }
};
#else
class X11Live final : public LiveSession {
public:
    testing::X11Session &server() { return m_server; }

    QList<QWidget *> stacked(const QList<QWidget *> &windows) override
    {
        QList<QWidget *> order;
        for (std::uint64_t client : m_server.stacking()) {
            for (QWidget *window : windows) {
                if (window->winId() == client)
                    order << window;
            }
        }
        return order;
    }
    std::optional<bool> keptAbove(QWidget *window) override { return m_server.above(window->winId()); }
    void click(QWidget *widget, QPoint at) override
    {
        const QPoint spot = widget->mapToGlobal(at);
        m_server.click(spot.x(), spot.y());
    }
    void keepOnTop(QWidget *, bool on) override { m_server.press({"Alt_L", on ? "Up" : "Down"}); }
    void typeInto(QWidget *box, const QString &text) override
    {
        clickOn(box);
        QTRY_VERIFY(box->hasFocus());
        for (QChar c : text)
            m_server.press({QString(c).toStdString()});
    }

private:
    testing::X11Session m_server;
};

// weston's scene graph from its debug stream: in each layer the views from the top down, a
// toplevel named by its title ("top-level window '<title>' of <app id>").
class WaylandLive final : public LiveSession {
public:
    QList<QWidget *> stacked(const QList<QWidget *> &windows) override
    {
        QProcess debug;
        debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
        if (!debug.waitForFinished(5000))
            return {};
        const QString graph = QString::fromUtf8(debug.readAllStandardOutput());
        static const QRegularExpression view(QStringLiteral("^\\s*View \\d+ \\(role xdg_toplevel, PID (\\d+), .*"
                                                            "top-level window '(.*)' of [^,]*, 0x[0-9a-f]+\\):$"),
                                             QRegularExpression::MultilineOption);
        QList<QWidget *> order;
        for (const QRegularExpressionMatch &match : view.globalMatch(graph)) {
            if (match.captured(1).toLongLong() != QCoreApplication::applicationPid())
                continue;
            for (QWidget *window : windows) {
                if (window->windowTitle() == match.captured(2))
                    order.prepend(window);
            }
        }
        return order;
    }
    std::optional<bool> keptAbove(QWidget *) override { return std::nullopt; }
    void click(QWidget *widget, QPoint at) override { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
    void keepOnTop(QWidget *window, bool on) override { setKeptOnTop(window, on); }
    // Into the box alone: a headless weston has no keyboard, and the toolkit's Wayland client
    // (Debian 12's) stumbles over a text box that takes the focus without one.
    void typeInto(QWidget *box, const QString &text) override
    {
        auto *line = qobject_cast<QLineEdit *>(box);
        QVERIFY(line != nullptr);
        line->insert(text);
    }
    bool activatesAndPlaces() const override { return false; }
};
#endif

// The name a window goes by in the tables: its own, or "box" for a message box.
QString nameOf(const QWidget *window)
{
    return qobject_cast<const QMessageBox *>(window) != nullptr ? QStringLiteral("box") : window->objectName();
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            shown << window;
    }
    return shown;
}

QWidget *shownWindow(const QString &name)
{
    for (QWidget *window : shownWindows()) {
        if (nameOf(window) == name)
            return window;
    }
    return nullptr;
}

}  // namespace

class StackingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nothingOpensUnderAKeptWindow_data();
    void nothingOpensUnderAKeptWindow();

private:
    // The program's windows on the screen, bottom to top: "main cdamage* box*", a star for one
    // held above the others.
    QString stacking();
    // Waits until the window system has done what the last step asked (the stacking stays the
    // same for a fifth of a second), at most three seconds.
    void settle();
    void play(const QString &step);

    std::unique_ptr<LiveSession> m_session;
    bool m_hasAboveState = true;
    MessageBoxMessenger m_boxes;
    std::unique_ptr<testing::SuiteFixture> m_suite;
};

void StackingTest::initTestCase()
{
    const QString platform = QGuiApplication::platformName();
#ifdef Q_OS_WIN
    QCOMPARE(platform, QStringLiteral("windows"));
    m_session = std::make_unique<WindowsLive>();
#else
    if (platform == QLatin1String("xcb")) {
        auto session = std::make_unique<X11Live>();
        // The window manager starts beside the test; stacking is its work.
        QTRY_VERIFY2_WITH_TIMEOUT(session->server().managed(), "no window manager runs on the display", 10000);
        m_session = std::move(session);
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        m_session = std::make_unique<WaylandLive>();
        m_hasAboveState = false;
    } else {
        QFAIL(qPrintable(QStringLiteral("a real window system is needed, not %1").arg(platform)));
    }
#endif
}

void StackingTest::init()
{
    m_suite = std::make_unique<testing::SuiteFixture>(
        testing::SuiteOptions{.addresses = testing::kTestAddresses, .messenger = &m_boxes});
    // A link that finds no browser, for the failure message.
    m_suite->links.refuse = true;
    m_suite->windows().show("main");
    FormWindow *menu = m_suite->window("main");
    QVERIFY(m_session->activatesAndPlaces() ? QTest::qWaitForWindowActive(menu) : QTest::qWaitForWindowExposed(menu));
}

void StackingTest::cleanup()
{
    m_suite.reset();
}

QString StackingTest::stacking()
{
    QStringList names;
    for (QWidget *window : m_session->stacked(shownWindows()))
        names << nameOf(window) + (m_session->keptAbove(window).value_or(false) ? QStringLiteral("*") : QString());
    return names.join(QLatin1Char(' '));
}

void StackingTest::settle()
{
    QString seen = stacking();
    int same = 0;
    for (int waited = 0; waited < 3000 && same < 4; waited += 50) {
        QTest::qWait(50);
        const QString now = stacking();
        same = now == seen ? same + 1 : 0;
        seen = now;
    }
}

void StackingTest::play(const QString &step)
{
    // "keep main" (Alt+Up), "let cdamage go" (Alt+Down), "click main Command1", "type cdamage
    // Text1 abc" (a click into the box, then the keys), "move cdamage 0 0" (out of the way).
    const QStringList words = step.split(QLatin1Char(' '));
    QWidget *window = words.size() >= 2 ? shownWindow(words[1]) : nullptr;
    QVERIFY2(window != nullptr, qPrintable(step));
    QWidget *control = words.size() >= 3 ? window->findChild<QWidget *>(words[2]) : nullptr;
    if (words[0] == QLatin1String("keep") || words[0] == QLatin1String("let")) {
        // The keys go to the active window: the player clicks into it first if need be.
        if (m_session->activatesAndPlaces() && QApplication::activeWindow() != window) {
            // In its corner, where no control stands.
            m_session->click(window, QPoint(2, 2));
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        m_session->keepOnTop(window, words[0] == QLatin1String("keep"));
    } else if (words[0] == QLatin1String("move") && words.size() == 4) {
        const QPoint place(words[2].toInt(), words[3].toInt());
        window->move(place);
        if (m_session->activatesAndPlaces())
            QTRY_COMPARE(window->pos(), place);
    } else if (control == nullptr) {
        QFAIL(qPrintable(QStringLiteral("no such control: ") + step));
    } else if (words[0] == QLatin1String("click") && words.size() == 3) {
        m_session->clickOn(control);
    } else if (words[0] == QLatin1String("type") && words.size() == 4) {
        m_session->typeInto(control, words[3]);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
    settle();
}

void StackingTest::nothingOpensUnderAKeptWindow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("stacked");
    // The windows on the screen, bottom to top once the last step is played (while its message
    // box is up, where it opens one); a star for a window held above the others. A window kept
    // on top over the menu is moved out of the way before the player clicks the menu.
    // clang-format off
    QTest::newRow("nothing kept: a tool from the menu")
        << QStringList{"click main Command1"} << "main cdamage";
    QTest::newRow("menu kept: a tool from it")
        << QStringList{"keep main", "click main Command1"} << "main* cdamage*";
    QTest::newRow("tool kept: another tool from the menu")
        << QStringList{"click main Command1", "keep cdamage", "move cdamage 0 0", "click main Command8"}
        << "main cdamage* m_penalty*";
    QTest::newRow("chooser kept: a sheet from it")
        << QStringList{"click main Command3", "keep cselect", "click cselect Command1"} << "main skillcalc1*";
    QTest::newRow("a tool let go: under the kept menu again")
        << QStringList{"keep main", "click main Command1", "let cdamage go"} << "cdamage main*";
    QTest::newRow("nothing kept: a tool's message")
        << QStringList{"click main Command1", "type cdamage Text1 abc", "click cdamage Command1"}
        << "main cdamage box";
    // The player's case: the menu kept, the tool it opens refuses what was typed.
    QTest::newRow("menu kept: the message of a tool it opened")
        << QStringList{"keep main", "click main Command1", "type cdamage Text1 abc", "click cdamage Command1"}
        << "main* cdamage* box*";
    QTest::newRow("tool kept: the menu's notice")
        << QStringList{"click main Command1", "keep cdamage", "move cdamage 0 0", "click main Command9"}
        << "main cdamage* box*";
    QTest::newRow("tool kept: the menu's link that found no browser")
        << QStringList{"click main Command1", "keep cdamage", "move cdamage 0 0", "click main Label1"}
        << "main cdamage* box*";
    QTest::newRow("menu kept: the chooser's hint as it loads")
        << QStringList{"keep main", "click main Command3"} << "main* box*";
    // clang-format on
}

void StackingTest::nothingOpensUnderAKeptWindow()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, stacked);
    if (!m_hasAboveState && steps.last().startsWith(QLatin1String("let ")))
        QSKIP("the compositor holds no window above the others, so none is let go");
    const QString expected = m_hasAboveState ? stacked : QString(stacked).remove(QLatin1Char('*'));
    const bool lastShowsABox = stacked.endsWith(QLatin1String("box")) || stacked.endsWith(QLatin1String("box*"));

    // A box is read while it is up, holding the step that showed it, and then closed as the
    // player closes it; the boxes of the steps before the last are closed at once.
    QString seenWithBox;
    bool last = false;
    QTimer boxWatch;
    boxWatch.setInterval(20);
    connect(&boxWatch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        boxWatch.stop();
        const QPointer<QMessageBox> guard(box);
        if (last) {
            // Until the window system has stacked it, or for five seconds; what it showed last
            // is compared below.
            static_cast<void>(QTest::qWaitFor([&] { return (seenWithBox = stacking()) == expected; }, 5000));
        }
        if (guard)
            guard->accept();
        boxWatch.start();
    });
    boxWatch.start();

    for (qsizetype i = 0; i < steps.size() && !QTest::currentTestFailed(); ++i) {
        last = i == steps.size() - 1;
        play(steps[i]);
    }
    boxWatch.stop();
    if (QTest::currentTestFailed())
        return;
    const QString seen = lastShowsABox ? seenWithBox : stacking();
    qInfo().noquote() << "bottom to top:" << seen;
    QCOMPARE(seen, expected);
}

VANTOR_WINDOW_TEST_MAIN(StackingTest)
#include "stacking_test.moc"
