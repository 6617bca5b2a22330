// The X server as the window manager and a player see it, for the stacking test: the window
// manager's stacking list and "above" states, and input that reaches the server as a player's
// own (XTEST), so that the window manager judges each new window as it would in a session.
// Kept apart from Qt's headers, whose names X11's macros would clash with.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vantor::testing {

class X11Session {
public:
    // On the display of DISPLAY, through a connection of the session's own.
    X11Session();
    ~X11Session();
    X11Session(const X11Session &) = delete;
    X11Session &operator=(const X11Session &) = delete;

    bool connected() const;
    // Whether a window manager has taken the display.
    bool managed();
    // The managed windows, bottom to top (_NET_CLIENT_LIST_STACKING).
    std::vector<std::uint64_t> stacking();
    // Whether the window manager holds the window above the others (_NET_WM_STATE_ABOVE).
    bool above(std::uint64_t window);

    // A click of the first button at a point of the screen.
    void click(int x, int y);
    // Keys pressed in order and released in reverse, by their X names: {"Alt_L", "Up"}.
    void press(const std::vector<std::string_view> &keys);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

}  // namespace vantor::testing
