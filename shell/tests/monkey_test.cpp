// The seeded monkey: random clicks, keystrokes and pastes over all twenty-one windows, opened
// through the real menu and choosers, each event checked against what no player action may do.
//
// VANTOR_MONKEY_SEED picks the seed (a failure prints it, with the events that led there) and
// VANTOR_MONKEY_EVENTS the number of events: VANTOR_MONKEY_SEED=7 VANTOR_MONKEY_EVENTS=200000
// ./build/dev/shell/tests/monkey_test replays or lengthens a run.
#include "common/clickable_label.h"
#include "common/form_window.h"
#include "common/qt_text.h"
#include "common/tests/ui_test_support.h"
#include "common/tests/window_test.h"
#include "damage/tests/damage_messages.h"
#include "honor/tests/honor_cases.h"
#include "shell/link_launch.h"
#include "shell/main_table.h"
#include "shell/tests/suite_test_support.h"
#include "skillcost/skillcost_tables.h"
#include "skillcost/tests/skillcost_messages.h"
#include "stats/stat_sheet.h"
#include "stats/stats_tables.h"
#include "stats/tests/stats_messages.h"
#include "textcolor/tests/colour_number_cases.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

using namespace vantor;
using testing::kTestAddresses;

namespace {

constexpr std::uint64_t kDefaultSeed = 14;
// Enough to reach every window many times over and still quick under the sanitizers.
constexpr int kDefaultEvents = 20'000;

// A window as the catalogue names it.
using WindowName = std::string_view;

// Whether typing into one of the window's input boxes may change another: only on a stat sheet,
// whose rules write other boxes. Every other tool's calculate button reads its input boxes and
// writes only its result box.
bool boxesWriteEachOther(WindowName id)
{
    return std::ranges::any_of(kAllClasses, [id](CharacterClass c) { return statSheetName(c) == id; });
}

// Every message a window may show, with its icon: rejected input an error, hints and notices
// information. Each tool folder's tests give its windows'; the menu's are the shell's.
testing::MessagesByWindow messagesByWindow()
{
    testing::MessagesByWindow allowed;
    for (testing::MessagesByWindow folder :
         {testing::damageMessages(), testing::skillCostMessages(), testing::statMessages(), testing::honorMessages(),
          testing::textColourMessages()})
        allowed.merge(folder);
    allowed["main"].add(std::array{std::string(kNoticeText), linkNotOpenedMessage(kTestAddresses.makerBlog),
                                   linkNotOpenedMessage(kTestAddresses.guildCafe)},
                        MessageKind::Information);
    return allowed;
}

// Whether the message is one of those, with its icon.
bool isOneOf(const std::vector<const testing::WindowMessages *> &allowed, const QString &text, MessageKind kind)
{
    return std::ranges::any_of(allowed, [&](const testing::WindowMessages *messages) {
        const auto found = messages->texts.constFind(text);
        if (found != messages->texts.constEnd())
            return found.value() == kind;
        return kind == MessageKind::Error
            && std::ranges::any_of(messages->shapes,
                                   [&text](const QRegularExpression &shape) { return shape.match(text).hasMatch(); });
    });
}

// The controls of one window instance: those the monkey plays on, and the boxes it watches.
struct Controls {
    QPointer<FormWindow> window;
    QList<QWidget *> targets;
    QList<QWidget *> watched;
    QList<QWidget *> inputs;  // input boxes that no other box's typing may change
};

Controls controlsOf(WindowName id, FormWindow *window)
{
    Controls controls{.window = window};
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Parts of a control, such as the line edit of an editable list or a box's scroll bars.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
            || qobject_cast<QComboBox *>(control->parentWidget()))
            continue;
        const bool box = qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)
            || qobject_cast<QComboBox *>(control);
        if (box || qobject_cast<QAbstractButton *>(control) || qobject_cast<ClickableLabel *>(control))
            controls.targets << control;
        if (box || qobject_cast<QAbstractButton *>(control))
            controls.watched << control;
        // The colour preview box is written by its show button, as a result box is.
        const bool result = qobject_cast<QPlainTextEdit *>(control)
            || (id == "txtsm" && control->objectName() == QLatin1String("Text3"));
        if (!boxesWriteEachOther(id) && box && !result)
            controls.inputs << control;
    }
    return controls;
}

using Snapshot = std::map<WindowName, std::pair<QPointer<FormWindow>, QStringList>>;

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : m_random(seed), m_allowed(messagesByWindow())
    {
        // Every message is answered at once, as OK pressed. While one is open the calls queued
        // until then run, as a message box's own event loop runs them: one that shows a message
        // of its own would then open a second.
        m_messenger.onMessage = [this] {
            ++m_open;
            m_mostOpen = std::max(m_mostOpen, m_open);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            --m_open;
        };
        m_windows->show("main");
        noteReached();
    }

    // One random event, or the first of a visit to a window not reached yet. False on a fault.
    bool step()
    {
        const std::vector<WindowName> shown = shownWindows();
        if (shown.empty())
            return restart();
        // Now and then the monkey heads for a window it has not seen, through the menu.
        if (m_windows->isLoaded("main") && m_reached.size() < catalogue().size() && chance(0.02))
            return visitUnreached();
        const WindowName id = shown[pick(shown.size())];
        FormWindow *window = m_windows->window(id);
        // Without the menu the session winds down: its windows are closed one by one.
        const double closeChance = m_windows->isLoaded("main") ? 0.002 : 0.05;
        if (chance(closeChance))
            return play(id, nullptr, QStringLiteral("close box"), [window] { window->close(); });
        const Controls &controls = controlsFor(id);
        QWidget *control = controls.targets[pick(controls.targets.size())];
        if (!control->isVisible() || !control->isEnabled())
            return true;
        return playOn(id, control);
    }

    // Closes every window by its close box; the last one ends the program.
    bool closeAll()
    {
        for (WindowName id : shownWindows()) {
            if (FormWindow *window = m_windows->window(id);
                window && !play(id, nullptr, QStringLiteral("close box"), [window] { window->close(); }))
                return false;
        }
        for (const WindowEntry &entry : catalogue()) {
            if (const WindowName id = entry.name; m_windows->isLoaded(id))
                return fail(QStringLiteral("%1 is still loaded, hidden").arg(toQString(id)));
        }
        if (m_ends != 1)
            return fail(QStringLiteral("closing the last window ended the program %1 times").arg(m_ends));
        return true;
    }

    int events() const { return m_events; }
    int sessions() const { return m_sessions; }
    std::size_t messages() const { return m_messenger.messages.size(); }
    // How many of all the windows' own messages the run has shown, and how many there are.
    std::pair<qsizetype, qsizetype> distinctMessages() const
    {
        QSet<QString> all;
        for (const auto &[id, messages] : m_allowed) {
            for (const QString &text : messages.texts.keys())
                all.insert(text);
        }
        QSet<QString> shown;
        for (const Message &message : m_messenger.messages)
            shown.insert(toQString(message.text));
        return {shown.intersect(all).size(), all.size()};
    }
    qsizetype links() const { return m_links.opened.size(); }
    QStringList reached() const
    {
        QStringList names;
        for (WindowName id : m_reached)
            names << toQString(id);
        return names;
    }
    std::size_t reachedCount() const { return m_reached.size(); }
    std::size_t windowCount() const { return catalogue().size(); }
    // The windows whose own messages no folder's tests give.
    QStringList withoutMessages() const
    {
        QStringList names;
        for (const WindowEntry &entry : catalogue()) {
            if (!m_allowed.contains(entry.name))
                names << toQString(entry.name);
        }
        return names;
    }
    QString failure() const
    {
        return m_failure + QStringLiteral("\nlast events:\n  ")
            + QStringList(m_log.begin(), m_log.end()).join(QStringLiteral("\n  "));
    }

private:
    const WindowCatalogue &catalogue() const { return m_windows->catalogue(); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random); }

    bool fail(const QString &what)
    {
        m_failure = QStringLiteral("after event %1: %2").arg(m_events).arg(what);
        return false;
    }

    std::vector<WindowName> shownWindows() const
    {
        std::vector<WindowName> shown;
        for (const WindowEntry &entry : catalogue()) {
            if (FormWindow *window = m_windows->window(entry.name); window && window->isVisible())
                shown.push_back(entry.name);
        }
        return shown;
    }

    void noteReached()
    {
        for (WindowName id : shownWindows())
            m_reached.insert(id);
    }

    const Controls &controlsFor(WindowName id)
    {
        Controls &controls = m_controls[id];
        if (controls.window != m_windows->window(id))
            controls = controlsOf(id, m_windows->window(id));
        return controls;
    }

    // Nothing is open: the program has ended once, and starts again as at start.
    bool restart()
    {
        if (m_ends != 1)
            return fail(QStringLiteral("the last window closed, and the program ended %1 times").arg(m_ends));
        m_ends = 0;
        ++m_sessions;
        m_lastSeen.reset();
        m_windows->show("main");
        noteReached();
        return true;
    }

    // Opens a window not reached yet as a player would: its menu button, and for a sheet the
    // class in the chooser and its OK button.
    bool visitUnreached()
    {
        WindowName goal = "main";
        for (const WindowEntry &entry : catalogue()) {
            if (!m_reached.contains(entry.name)) {
                goal = entry.name;
                break;
            }
        }
        for (CharacterClass c : kAllClasses) {
            const auto chooseClass = [&](WindowName chooser) {
                const char *menuButton = chooser == "cselect" ? "Command3" : "Command4";
                return clickIn("main", menuButton)
                    && clickIn(chooser, qPrintable(QStringLiteral("op(%1)").arg(int(c) - 1)))
                    && clickIn(chooser, "Command1");
            };
            if (goal == skillSheetName(c))
                return chooseClass("cselect");
            if (goal == statSheetName(c))
                return chooseClass("cselect2");
        }
        for (const MenuEntry &entry : kMenuEntries) {
            if (entry.target == goal)
                return clickIn("main", entry.button.data());
        }
        return true;
    }

    bool clickIn(WindowName id, const char *name)
    {
        FormWindow *window = m_windows->window(id);
        if (window == nullptr || !window->isVisible())
            return true;  // closed on the way: a later visit tries again
        QWidget *control = window->findChild<QWidget *>(name);
        Q_ASSERT(control);
        return play(id, control, QStringLiteral("click"), [control] { QTest::mouseClick(control, Qt::LeftButton); });
    }

    // A random player action on the control, by its kind.
    bool playOn(WindowName id, QWidget *control)
    {
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            if (list->isEditable() && chance(0.5))
                return typeInto(id, control, list->lineEdit());
            const int rows = list->count();
            const int row = int(pick(std::size_t(rows) + 1)) - 1;  // -1: the list closed with Escape
            return play(id, control, QStringLiteral("pick row %1").arg(row), [list, row] {
                QTest::mouseClick(list, Qt::LeftButton);
                QAbstractItemView *view = list->view();
                if (row < 0) {
                    QTest::keyClick(view, Qt::Key_Escape);
                } else {
                    view->setCurrentIndex(list->model()->index(row, 0));
                    QTest::keyClick(view, Qt::Key_Return);
                }
                if (view->isVisible())
                    list->hidePopup();
            });
        }
        if (auto *box = qobject_cast<QLineEdit *>(control))
            return typeInto(id, control, box);
        if (qobject_cast<QPlainTextEdit *>(control))
            return typeInto(id, control, control);
        if (qobject_cast<ClickableLabel *>(control)) {
            m_links.refuse = chance(0.3);
            return play(id, control, QStringLiteral("click link"),
                        [control] { QTest::mouseClick(control, Qt::LeftButton); });
        }
        if (chance(0.1)) {
            return play(id, control, QStringLiteral("Space"), [control] {
                control->setFocus();
                QTest::keyClick(control, Qt::Key_Space);
            });
        }
        return play(id, control, QStringLiteral("click"), [control] { QTest::mouseClick(control, Qt::LeftButton); });
    }

    QString randomText(int length)
    {
        static const QString kAlphabet = QStringLiteral("0123456789000111+-,.,. eEdD&HhOo()₩%abxyz가나레벨한글");
        QString text;
        for (int i = 0; i < length; ++i)
            text += kAlphabet[qsizetype(pick(std::size_t(kAlphabet.size())))];
        return text;
    }

    QString pasteText()
    {
        // Long numbers, long digit strings with separators and exponents, and plain noise.
        // clang-format off
        static const std::array<QString, 10> kEdges = {
            QStringLiteral("1e308"),
            QStringLiteral("-1e308"),
            QStringLiteral("1.79769313486232E+308"),
            QStringLiteral("1e400"),
            QStringLiteral("1e15"),
            QStringLiteral("&H7FFFFFFF"),
            QStringLiteral("-0"),
            QStringLiteral("4.9E-324"),
            QStringLiteral("99999999999999999999"),
            QStringLiteral("(5)"),
        };
        // clang-format on
        switch (pick(4)) {
        case 0:
            return kEdges[pick(kEdges.size())];
        case 1:
            return QString(5000, QLatin1Char("0123456789"[pick(10)]));
        case 2:
            return QStringLiteral("1") + QString(4996, QLatin1Char('0')) + QStringLiteral("e-9");
        default:
            return randomText(5000);
        }
    }

    // A number as a player types one: a sign now and then, up to ten digits, perhaps a fraction.
    QString numberText()
    {
        QString text = chance(0.2) ? QStringLiteral("-") : QString();
        text += QString::number(std::uniform_int_distribution<qint64>(0, 9'999'999'999)(m_random) >> pick(34));
        if (chance(0.3))
            text += QLatin1Char('.') + QString::number(pick(100));
        return text;
    }

    // Keystrokes into a box: characters, a number over what it held, Enter, a paste of a long or
    // odd text, or emptying it.
    bool typeInto(WindowName id, QWidget *control, QWidget *box)
    {
        switch (pick(7)) {
        case 0:
        case 1:
        case 6: {
            const bool over = pick(3) == 2;
            const QString text = over ? numberText() : randomText(1 + int(pick(8)));
            return play(id, control,
                        QStringLiteral("type \"%1\"%2").arg(text, over ? QStringLiteral(" over all") : QString()),
                        [box, text, over] {
                            if (over)
                                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                            for (QChar c : text) {
                                if (c.unicode() < 0x80)
                                    QTest::keyClick(box, char(c.unicode()));
                                else
                                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
                            }
                        });
        }
        case 2:
            return play(id, control, QStringLiteral("Enter"), [box] { QTest::keyClick(box, Qt::Key_Return); });
        case 3: {
            const QString text = pasteText();
            const bool replace = chance(0.7);
            return play(id, control,
                        QStringLiteral("paste %1 characters \"%2\"%3")
                            .arg(text.size())
                            .arg(text.left(24), replace ? QStringLiteral(" over all") : QString()),
                        [box, text, replace] {
                            QGuiApplication::clipboard()->setText(text);
                            if (replace)
                                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                        });
        }
        case 4:
            return play(id, control, QStringLiteral("empty"), [box] {
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Delete);
            });
        default:
            return play(id, control, QStringLiteral("Backspace"), [box] { QTest::keyClick(box, Qt::Key_Backspace); });
        }
    }

    Snapshot snapshot()
    {
        Snapshot shot;
        for (const WindowEntry &entry : catalogue()) {
            const WindowName id = entry.name;
            if (!m_windows->isLoaded(id))
                continue;
            QStringList states;
            for (QWidget *control : controlsFor(id).watched)
                states << testing::shownState(control);
            shot[id] = {m_windows->window(id), states};
        }
        return shot;
    }

    // Runs one event on a window and checks what it did.
    bool play(WindowName id, QWidget *control, const QString &what, const std::function<void()> &action)
    {
        ++m_events;
        const QString name = control ? control->objectName() : QString();
        m_log.push_back(QStringLiteral("%1 %2 %3: %4").arg(m_events).arg(toQString(id), name, what));
        if (m_log.size() > 12)
            m_log.pop_front();

        // The control may go with its window (a close button): only its address is kept.
        const bool intoBox = qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)
            || qobject_cast<QComboBox *>(control);
        // Nothing changes between two events: the state after the last is the state before this.
        const Snapshot before = m_lastSeen ? *std::exchange(m_lastSeen, std::nullopt) : snapshot();
        const std::size_t messagesBefore = m_messenger.messages.size();
        const int endsBefore = m_ends;
        action();
        // What an event loop does between two events: queued calls and the timers due (the window
        // manager's work at idle among them, which keeps the spares), then widgets put away.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        noteReached();

        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (m_mostOpen > 1)
            return fail(QStringLiteral("%1 messages were open at once").arg(m_mostOpen));
        if (QApplication::activeModalWidget() != nullptr)
            return fail(
                QStringLiteral("a modal window is open: %1").arg(QApplication::activeModalWidget()->windowTitle()));
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(top) && top->isVisible())
                return fail(QStringLiteral("a message box is open outside the messenger: %1")
                                .arg(qobject_cast<QMessageBox *>(top)->text()));
        }

        // Another window that is still the same is as it was; so are the other input boxes of
        // a calculator typed into (its buttons may set them: the rotation's "0" does).
        const Snapshot after = snapshot();
        m_lastSeen = after;
        std::vector<const testing::WindowMessages *> allowed{&m_allowed.at(std::string(id))};
        for (const auto &[other, state] : after) {
            const auto earlier = before.find(other);
            const bool same = earlier != before.end() && earlier->second.first == state.first;
            if (!same) {
                allowed.push_back(&m_allowed.at(std::string(other)));  // newly opened: its load handler may speak
                continue;
            }
            const QList<QWidget *> &watched = m_controls[other].watched;
            for (qsizetype i = 0; i < watched.size(); ++i) {
                if (earlier->second.second[i] == state.second[i])
                    continue;
                if (other != id)
                    return fail(QStringLiteral("%1 %2 changed from \"%3\" to \"%4\"")
                                    .arg(toQString(other), watched[i]->objectName(), earlier->second.second[i].left(40),
                                         state.second[i].left(40)));
                if (intoBox && watched[i] != control && m_controls[other].inputs.contains(watched[i]))
                    return fail(QStringLiteral("input box %1 changed from \"%2\" to \"%3\"")
                                    .arg(watched[i]->objectName(), earlier->second.second[i].left(40),
                                         state.second[i].left(40)));
            }
        }
        for (std::size_t i = messagesBefore; i < m_messenger.messages.size(); ++i) {
            const QString text = toQString(m_messenger.messages[i].text);
            const MessageKind kind = m_messenger.messages[i].kind;
            if (!isOneOf(allowed, text, kind))
                return fail(
                    QStringLiteral("a message not of %1, or with the other icon: \"%2\"").arg(toQString(id), text));
        }

        const bool anyLoaded = std::ranges::any_of(
            catalogue(), [this](const WindowEntry &entry) { return m_windows->isLoaded(entry.name); });
        if (anyLoaded && m_ends != endsBefore)
            return fail(QStringLiteral("the program ended with windows still loaded"));
        if (!anyLoaded && m_ends != endsBefore + 1)
            return fail(
                QStringLiteral("the last window closed, and the program ended %1 times").arg(m_ends - endsBefore));
        return true;
    }

    std::mt19937_64 m_random;
    testing::MessagesByWindow m_allowed;
    testing::SuiteFixture m_suite{{.addresses = kTestAddresses}};
    testing::RecordingMessenger &m_messenger = m_suite.messenger;
    testing::RecordingLinks &m_links = m_suite.links;
    WindowManager *m_windows = &m_suite.windows();
    int &m_ends = m_suite.ends;
    int m_open = 0;
    int m_mostOpen = 0;
    std::map<WindowName, Controls> m_controls;
    std::set<WindowName> m_reached;
    std::optional<Snapshot> m_lastSeen;
    std::deque<QString> m_log;
    QString m_failure;
    int m_events = 0;
    int m_sessions = 1;
};

std::uint64_t seedFromEnvironment()
{
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("VANTOR_MONKEY_SEED").toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

int eventsFromEnvironment()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("VANTOR_MONKEY_EVENTS", &ok);
    return ok && events > 0 ? events : kDefaultEvents;
}

}  // namespace

Q_DECLARE_METATYPE(std::uint64_t)

namespace {

// The offscreen platform says so at every raise of a window; thousands of times it would hide
// the lines that matter.
QtMessageHandler g_defaultHandler = nullptr;
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text != QLatin1String("This plugin does not support raise()"))
        g_defaultHandler(type, context, text);
}

}  // namespace

class MonkeyTest : public testing::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { g_defaultHandler = qInstallMessageHandler(quietRaise); }
    void randomEventsBreakNothing_data();
    void randomEventsBreakNothing();
};

void MonkeyTest::randomEventsBreakNothing_data()
{
    QTest::addColumn<std::uint64_t>("seed");
    QTest::newRow("seed from VANTOR_MONKEY_SEED") << seedFromEnvironment();
    // A seed that once failed stays as a row of its own, with the fault it found named.
}

void MonkeyTest::randomEventsBreakNothing()
{
    QFETCH(std::uint64_t, seed);
    const int events = eventsFromEnvironment();
    qInfo("monkey: seed %llu, %d events", static_cast<unsigned long long>(seed), events);
    QElapsedTimer clock;
    clock.start();
    {
        Monkey monkey(seed);
        QVERIFY2(monkey.withoutMessages().isEmpty(), qPrintable(monkey.withoutMessages().join(QLatin1Char(' '))));
        const auto where = [&] { return QStringLiteral("seed %1 ").arg(seed) + monkey.failure(); };
        while (monkey.events() < events)
            QVERIFY2(monkey.step(), qPrintable(where()));
        QVERIFY2(monkey.closeAll(), qPrintable(where()));
        const auto [distinct, all] = monkey.distinctMessages();
        qInfo("monkey: %d events in %lld ms, %d program runs, %lld messages (%lld of the %lld texts), %lld links; "
              "%zu windows reached: %s",
              monkey.events(), static_cast<long long>(clock.elapsed()), monkey.sessions(),
              static_cast<long long>(monkey.messages()), static_cast<long long>(distinct), static_cast<long long>(all),
              static_cast<long long>(monkey.links()), monkey.reachedCount(),
              qPrintable(monkey.reached().join(QLatin1Char(' '))));
        QVERIFY2(
            monkey.reachedCount() == monkey.windowCount(),
            qPrintable(
                QStringLiteral("seed %1 reached only: %2").arg(seed).arg(monkey.reached().join(QLatin1Char(' ')))));
    }
}

VANTOR_WINDOW_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
