// Where a window opens on a screen: its whole frame centred on the screen's free area, and a
// window too large for it shrunk to it with its title bar kept on it, its form then scrolling;
// where the desktop places windows itself, such a window may also be resized to fit.
#pragma once

#include "common/twips.h"

namespace vantor {

// The window system's frame around a client area: title bar and borders, in logical pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameMargins &, const FrameMargins &) = default;
};

struct WindowPlacement {
    PixelRect frame;      // the whole window, title bar included
    int clientWidth = 0;  // what is left inside the frame for the form
    int clientHeight = 0;
    bool scrolls = false;  // the form is larger than the client area and scrolls inside it
    // The player and the desktop may resize the window, up to the largest client area: a
    // window that scrolls where the desktop, not the program, decides where windows go.
    bool resizable = false;
    // The client area at which the whole form shows beside the scroll bars the window has.
    int largestClientWidth = 0;
    int largestClientHeight = 0;
    friend bool operator==(const WindowPlacement &, const WindowPlacement &) = default;
};

// Who has the last word on where a window stands. A Wayland compositor places every window
// itself and tells the program no panel-free area (the area is the whole output), so a window
// made as large as that area may run under the panels unless the compositor may shrink it.
enum class WindowSystem { PlacesAsAsked, PlacesItself };

// Places a client area of formWidth × formHeight inside its frame on the area. A form that
// fits keeps its size. One that does not gets the whole area in that direction, plus room
// for the scroll bar (scrollBarExtent) it then needs across the other direction; where the
// window system places windows itself, it is resizable as well.
WindowPlacement placeWindow(int formWidth, int formHeight, const FrameMargins &frame, const PixelRect &area,
                            int scrollBarExtent, WindowSystem windowSystem = WindowSystem::PlacesAsAsked);

}  // namespace vantor
