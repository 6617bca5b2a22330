// Xlib and its XTEST extension behind the stacking test's X11 session.
#include "shell/tests/x11_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <string>

namespace vantor::testing {

// Root stays 0 unless the display opened. The property lookup uses the display unchecked, so every
// query needs connected() to be true first.
struct X11Session::Connection {
    Display *display = nullptr;
    Window root = 0;

    // A property of 32-bit items (windows, atoms), empty where there is none.
    std::vector<std::uint64_t> property(Window window, const char *name, Atom type) const
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        std::vector<std::uint64_t> items;
        // The length 4096 counts 32-bit units, so at most 4096 items are read. A missing property
        // comes back as Success with format 0, and one of another type with a count of 0. Both
        // give an empty list.
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actualType,
                               &format, &count, &after, &data)
                == Success
            && format == 32 && data != nullptr) {
            // Xlib hands 32-bit items over as longs.
            const auto *values = reinterpret_cast<const unsigned long *>(data);
            items.assign(values, values + count);
        }
        // Freed outside the branch above, because Xlib can allocate a buffer even when there are
        // no items to copy.
        if (data != nullptr)
            XFree(data);
        return items;
    }
};

X11Session::X11Session() : m_connection(std::make_unique<Connection>())
{
    m_connection->display = XOpenDisplay(nullptr);
    if (m_connection->display != nullptr)
        m_connection->root = DefaultRootWindow(m_connection->display);
}

X11Session::~X11Session()
{
    if (m_connection->display != nullptr)
        XCloseDisplay(m_connection->display);
}

bool X11Session::connected() const
{
    return m_connection->display != nullptr;
}

bool X11Session::managed()
{
    return !m_connection->property(m_connection->root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

std::vector<std::uint64_t> X11Session::stacking()
{
    return m_connection->property(m_connection->root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

bool X11Session::above(std::uint64_t window)
{
    const std::vector<std::uint64_t> state = m_connection->property(Window(window), "_NET_WM_STATE", XA_ATOM);
    // The state is a list of atoms in no fixed order, so it is searched as a whole. A window
    // without the property counts as not above.
    return std::ranges::count(state, XInternAtom(m_connection->display, "_NET_WM_STATE_ABOVE", False)) > 0;
}

void X11Session::click(int x, int y)
{
    Display *display = m_connection->display;
    // Screen -1 means the one the pointer is on. The motion goes first, so that the press and
    // release land at x, y.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    // Flushes the requests and waits until the server has handled them. The window manager may
    // still react later.
    XSync(display, False);
}

void X11Session::press(const std::vector<std::string_view> &keys)
{
    Display *display = m_connection->display;
    // Each name is copied into a string because Xlib needs a terminating null, which a string_view
    // does not promise.
    std::vector<KeyCode> codes;
    for (std::string_view key : keys)
        codes.push_back(XKeysymToKeycode(display, XStringToKeysym(std::string(key).c_str())));
    for (KeyCode code : codes)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    // For {"Alt_L", "Up"}, Up is released while Alt_L is still held.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(display, *code, False, CurrentTime);
    XSync(display, False);
}

}  // namespace vantor::testing
