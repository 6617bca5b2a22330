// The rectangles of a window's controls: in twips as the window tables give them, and in
// logical pixels as they are drawn.
#pragma once

namespace vantor {

// Left, top (relative to the enclosing frame's outer corner or the window), width and height.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect &, const PixelRect &) = default;
};

}  // namespace vantor
