// Opens every tool and sheet in the program and in a bare Qt program with the same controls, as
// a player does: a real click (XTest) on the button that opens it, under a window manager, and
// the time until the window's first pixels reach the X server (XDamage on its window). Prints
// the medians per window and the ratios program/bare form; it never judges them.
//   open_bench <program> <bare_open> [rounds] [window names...] [idle]
// Run on an X display with a window manager (scripts/bench-open starts Xvfb and openbox).
#include "common/class_chooser_table.h"
#include "common/window_table.h"
#include "shell/bench/open_routes.h"
#include "shell/bench/process_usage.h"
#include "shell/main_table.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace vantor;
using Clock = std::chrono::steady_clock;

namespace {

// How long the program is left alone: after its menu's first frame (its work at idle), after
// a window has painted (the rest of its frames), and after one has closed.
constexpr auto kIdleAfterStart = std::chrono::milliseconds(1000);
constexpr auto kSettle = std::chrono::milliseconds(250);
constexpr auto kIdleAfterClose = std::chrono::milliseconds(400);
constexpr auto kWaitLimit = std::chrono::seconds(10);
constexpr int kOpensPerStart = 3;

int ignoreErrors(Display *, XErrorEvent *)
{
    // A window of a program that was just stopped may be gone by the time it is asked about.
    return 0;
}

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The display as the runner watches it: every top-level window of the program under test, whether
// it is on the screen, and which was damaged first after a given moment.
class WatchedDisplay {
public:
    WatchedDisplay()
    {
        m_display = XOpenDisplay(nullptr);
        if (m_display == nullptr)
            return;
        XSetErrorHandler(ignoreErrors);
        int error = 0, major = 0, minor = 0, tEvent = 0, tError = 0;
        m_ok = XDamageQueryExtension(m_display, &m_damageEvent, &error)
            && XTestQueryExtension(m_display, &tEvent, &tError, &major, &minor);
        m_root = DefaultRootWindow(m_display);
        m_wmPid = XInternAtom(m_display, "_NET_WM_PID", False);
        m_protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        m_delete = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~WatchedDisplay()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr && m_ok; }

    void watch(pid_t pid)
    {
        m_pid = pid;
        m_windows.clear();
    }

    // The first window of the program that is damaged while it was not on the screen at
    // `since`, and when the runner saw it; nothing within the limit.
    std::optional<std::pair<Window, Clock::time_point>> firstNewPaint(Clock::time_point since)
    {
        std::vector<Window> shownBefore;
        for (const auto &[window, state] : m_windows) {
            if (state.mapped && state.mappedAt < since)
                shownBefore.push_back(window);
        }
        const Clock::time_point deadline = Clock::now() + kWaitLimit;
        while (Clock::now() < deadline) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                const Clock::time_point at = Clock::now();
                if (const std::optional<Window> damaged = take(event, at)) {
                    if (std::ranges::find(shownBefore, *damaged) == shownBefore.end() && isOurs(*damaged))
                        return std::pair{*damaged, at};
                }
            }
            pollfd wait{ConnectionNumber(m_display), POLLIN, 0};
            poll(&wait, 1, 20);
        }
        return std::nullopt;
    }

    // Takes every event that has come, for the given time.
    void idle(Clock::duration duration)
    {
        const Clock::time_point end = Clock::now() + duration;
        while (Clock::now() < end) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                take(event, Clock::now());
            }
            pollfd wait{ConnectionNumber(m_display), POLLIN, 0};
            poll(&wait, 1, 5);
        }
    }

    // A click in a window at a point of its client area; returns the moment the button went up,
    // which is when a button acts.
    Clock::time_point click(Window window, int x, int y)
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, window, m_root, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
        XSync(m_display, False);
        idle(std::chrono::milliseconds(60));
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XSync(m_display, False);
        idle(std::chrono::milliseconds(60));
        const Clock::time_point up = Clock::now();
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
        return up;
    }

    // Enter pressed in a window, which is given the keyboard first; returns the moment of the press.
    Clock::time_point pressEnter(Window window)
    {
        XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
        XSync(m_display, False);
        idle(std::chrono::milliseconds(100));
        const KeyCode key = XKeysymToKeycode(m_display, XK_Return);
        const Clock::time_point down = Clock::now();
        XTestFakeKeyEvent(m_display, key, True, CurrentTime);
        XTestFakeKeyEvent(m_display, key, False, CurrentTime);
        XFlush(m_display);
        return down;
    }

    // Asks the window to close, as its close box does.
    void close(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = m_protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(m_delete);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    struct State {
        Damage damage = 0;
        bool mapped = false;
        Clock::time_point mappedAt;
    };

    // Keeps track of windows; the window damaged, if the event is a damage report.
    std::optional<Window> take(const XEvent &event, Clock::time_point at)
    {
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == m_root && !event.xcreatewindow.override_redirect) {
                const Window window = event.xcreatewindow.window;
                XSelectInput(m_display, window, StructureNotifyMask);
                m_windows[window].damage = XDamageCreate(m_display, window, XDamageReportNonEmpty);
            }
            return std::nullopt;
        case MapNotify:
            if (auto found = m_windows.find(event.xmap.window); found != m_windows.end()) {
                found->second.mapped = true;
                found->second.mappedAt = at;
            }
            return std::nullopt;
        case UnmapNotify:
            if (auto found = m_windows.find(event.xunmap.window); found != m_windows.end())
                found->second.mapped = false;
            return std::nullopt;
        case DestroyNotify:
            m_windows.erase(event.xdestroywindow.window);
            return std::nullopt;
        default:
            break;
        }
        if (event.type == m_damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            XDamageSubtract(m_display, damage.damage, None, None);
            return damage.drawable;
        }
        return std::nullopt;
    }

    bool isOurs(Window window) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        bool ours = false;
        if (XGetWindowProperty(m_display, window, m_wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data)
                == Success
            && data != nullptr && count == 1) {
            ours = static_cast<pid_t>(*reinterpret_cast<unsigned long *>(data)) == m_pid;
        }
        if (data != nullptr)
            XFree(data);
        return ours;
    }

    Display *m_display = nullptr;
    bool m_ok = false;
    Window m_root = 0;
    int m_damageEvent = 0;
    Atom m_wmPid = 0;
    Atom m_protocols = 0;
    Atom m_delete = 0;
    pid_t m_pid = 0;
    std::map<Window, State> m_windows;
};

pid_t start(const std::vector<std::string> &command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (FILE *null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            dup2(fileno(null), STDERR_FILENO);
        }
        std::vector<char *> argv;
        for (const std::string &part : command)
            argv.push_back(const_cast<char *>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// The centre of a control of a window's table, in the window's client area.
std::pair<int, int> centreOf(const WindowTable &table, std::string_view control)
{
    const PixelRect place = bench::placeInWindow(table, control);
    return {place.x + place.width / 2, place.y + place.height / 2};
}

// What one start measured: each opening of the window, in milliseconds from the click.
struct Opens {
    std::vector<double> ms;
};

using Painted = std::optional<std::pair<Window, Clock::time_point>>;

// Opens a chooser from the menu: its hint first, which Enter takes away, then the chooser.
// The chooser's first paint, and when Enter was pressed.
std::pair<Painted, Clock::time_point> openChooser(WatchedDisplay &screen, Window menu, std::string_view button)
{
    const auto [x, y] = centreOf(kMainTable, button);
    const auto hint = screen.firstNewPaint(screen.click(menu, x, y));
    if (!hint)
        return {std::nullopt, {}};
    screen.idle(kSettle);
    const Clock::time_point pressed = screen.pressEnter(hint->first);
    return {screen.firstNewPaint(pressed), pressed};
}

// Starts the program, opens the window kOpensPerStart times by its route and closes it again.
std::optional<Opens> measure(WatchedDisplay &screen, const std::vector<std::string> &command,
                             const bench::OpenRoute &route)
{
    const pid_t pid = start(command);
    screen.watch(pid);
    std::optional<Opens> result;
    const auto menu = screen.firstNewPaint(Clock::now() - std::chrono::hours(1));
    if (menu) {
        screen.idle(kIdleAfterStart);
        // A chooser the menu opens shows its hint first.
        const bool isChooser = bench::isChooser(route.window);
        Opens opens;
        for (int open = 0; open < kOpensPerStart; ++open) {
            Painted opened;
            if (route.chooser || isChooser) {
                const auto [chooser, pressed] = openChooser(screen, menu->first, route.menuButton);
                if (!chooser)
                    break;
                opened = chooser;
                if (route.chooser) {
                    // The class chosen, a moment to take it in, then "확인".
                    screen.idle(kSettle);
                    const WindowTable &table = *route.chooser;
                    const auto [ox, oy] = centreOf(table, classOptionName(*route.chosen));
                    screen.click(chooser->first, ox, oy);
                    screen.idle(kIdleAfterClose);
                    const auto [cx, cy] = centreOf(table, "Command1");
                    const Clock::time_point confirmed = screen.click(chooser->first, cx, cy);
                    opened = screen.firstNewPaint(confirmed);
                    if (!opened)
                        break;
                    opens.ms.push_back(msSince(confirmed, opened->second));
                } else {
                    opens.ms.push_back(msSince(pressed, chooser->second));
                }
            } else {
                const auto [x, y] = centreOf(kMainTable, route.menuButton);
                const Clock::time_point clicked = screen.click(menu->first, x, y);
                opened = screen.firstNewPaint(clicked);
                if (!opened)
                    break;
                opens.ms.push_back(msSince(clicked, opened->second));
            }
            screen.idle(kSettle);
            screen.close(opened->first);
            screen.idle(kIdleAfterClose);
        }
        if (opens.ms.size() == kOpensPerStart)
            result = opens;
    }
    bench::stop(pid);
    screen.idle(std::chrono::milliseconds(50));
    return result;
}

// The processor time of all of a process's threads so far, from the scheduler's accounting,
// and its resident memory.
struct Usage {
    double cpuMs = 0;
    double residentMiB = 0;
};

Usage usageOf(pid_t pid)
{
    return {bench::cpuMs(pid), bench::residentMiB(pid).value_or(0)};
}

// What a program does while the player does nothing: in the second after the menu's first
// frame; once a chooser is open, in the second after it showed; and in the second after
// another class is selected on it.
struct IdleCost {
    Usage afterMenu;
    Usage afterChooser;
    Usage afterSelection;
};

constexpr auto kIdleSpan = std::chrono::milliseconds(1000);

std::optional<IdleCost> idleCost(WatchedDisplay &screen, const std::vector<std::string> &command,
                                 const bench::OpenRoute &route)
{
    const pid_t pid = start(command);
    screen.watch(pid);
    std::optional<IdleCost> result;
    auto spent = [](const Usage &from, const Usage &to) {
        return Usage{to.cpuMs - from.cpuMs, to.residentMiB - from.residentMiB};
    };
    if (const auto menu = screen.firstNewPaint(Clock::now() - std::chrono::hours(1))) {
        const Usage painted = usageOf(pid);
        screen.idle(kIdleSpan);
        const Usage menuIdle = usageOf(pid);
        const auto [chooser, pressed] = openChooser(screen, menu->first, route.menuButton);
        if (chooser) {
            screen.idle(std::chrono::milliseconds(20));
            const Usage chooserPainted = usageOf(pid);
            screen.idle(kIdleSpan);
            const Usage chooserIdle = usageOf(pid);
            const auto [x, y] = centreOf(*route.chooser, classOptionName(*route.chosen));
            screen.click(chooser->first, x, y);
            screen.idle(kIdleSpan);
            result = IdleCost{spent(painted, menuIdle), spent(chooserPainted, chooserIdle),
                              spent(chooserIdle, usageOf(pid))};
        }
    }
    bench::stop(pid);
    screen.idle(std::chrono::milliseconds(50));
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    std::vector<double> first;
    std::vector<double> later;
    int failed = 0;
};

void printIdleCost(WatchedDisplay &screen, const std::vector<std::string> &program,
                   const std::vector<std::string> &bare, int rounds)
{
    // The skill cost chooser, on which the second class is then selected.
    const bench::OpenRoute &route = *bench::findRoute("skillcalc2");
    std::vector<IdleCost> costs[2];
    for (int round = 0; round < rounds; ++round) {
        for (int which : round % 2 == 0 ? std::array{0, 1} : std::array{1, 0}) {
            if (const auto cost = idleCost(screen, which == 0 ? program : bare, route))
                costs[which].push_back(*cost);
        }
    }
    std::printf("\nAt idle, medians of %d starts each: processor time and resident memory gained in the second "
                "after\n",
                rounds);
    std::printf("%-34s %10s %10s   %10s %10s\n", "", "program", "", "bare", "");
    const std::pair<const char *, Usage IdleCost::*> spans[] = {
        {"the menu's first frame", &IdleCost::afterMenu},
        {"the skill cost chooser's", &IdleCost::afterChooser},
        {"selecting another class on it", &IdleCost::afterSelection},
    };
    for (const auto &[label, span] : spans) {
        double figures[2][2];
        for (int which : {0, 1}) {
            std::vector<double> cpu, memory;
            for (const IdleCost &cost : costs[which]) {
                cpu.push_back((cost.*span).cpuMs);
                memory.push_back((cost.*span).residentMiB);
            }
            figures[which][0] = median(cpu);
            figures[which][1] = median(memory);
        }
        std::printf("%-34s %7.1f ms %6.2f MiB   %7.1f ms %6.2f MiB\n", label, figures[0][0], figures[0][1],
                    figures[1][0], figures[1][1]);
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <bare_open> [rounds] [window names...]\n", argv[0]);
        return 2;
    }
    WatchedDisplay screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "open_bench needs an X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    std::vector<bench::OpenRoute> routes;
    bool showIdleCost = argc <= 4;
    for (int i = 4; i < argc; ++i) {
        if (std::string_view(argv[i]) == "idle")
            showIdleCost = true;
        else if (const bench::OpenRoute *route = bench::findRoute(argv[i]))
            routes.push_back(*route);
        else
            std::fprintf(stderr, "no window %s\n", argv[i]);
    }
    if (argc <= 4)
        routes = bench::openRoutes();

    std::printf("Opening a window: from the click (Enter for a chooser's hint) to its first pixels on the X "
                "server, medians of %d starts each, in turn (first opening; the %d after it)\n",
                rounds, kOpensPerStart - 1);
    std::printf("%-11s %9s %9s %6s   %9s %9s %6s\n", "window", "program", "bare", "ratio", "again", "bare", "ratio");
    for (const bench::OpenRoute &route : routes) {
        const std::string name(route.window);
        Figures program, bare;
        for (int round = 0; round < rounds; ++round) {
            // A B B A: neither always goes first.
            std::pair<Figures *, std::vector<std::string>> order[2] = {{&program, {argv[1]}}, {&bare, {argv[2], name}}};
            if (round % 2 == 1)
                std::swap(order[0], order[1]);
            for (auto &[figures, command] : order) {
                if (const auto opens = measure(screen, command, route)) {
                    figures->first.push_back(opens->ms.front());
                    figures->later.insert(figures->later.end(), opens->ms.begin() + 1, opens->ms.end());
                } else {
                    ++figures->failed;
                }
            }
        }
        const double p1 = median(program.first), b1 = median(bare.first);
        const double p2 = median(program.later), b2 = median(bare.later);
        std::printf("%-11s %6.2f ms %6.2f ms %6.2f   %6.2f ms %6.2f ms %6.2f%s\n", name.c_str(), p1, b1,
                    b1 > 0 ? p1 / b1 : 0, p2, b2, b2 > 0 ? p2 / b2 : 0,
                    program.failed + bare.failed > 0 ? "  (some starts failed)" : "");
        std::fflush(stdout);
    }
    if (showIdleCost)
        printIdleCost(screen, {argv[1]}, {argv[2], "skillcalc2"}, rounds);
    return 0;
}
