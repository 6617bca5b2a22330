// The placement rule of every window: centred frame, title bar on the screen, scrolling forms.
#include "common/window_placement.h"

#include <algorithm>

namespace vantor {

WindowPlacement placeWindow(int formWidth, int formHeight, const FrameMargins &frame, const PixelRect &area,
                            int scrollBarExtent, WindowSystem windowSystem)
{
    const int outerWidth = formWidth + frame.left + frame.right;
    const int outerHeight = formHeight + frame.top + frame.bottom;
    // A scroll bar along one side takes room from the other direction, which may then need
    // one too; two rounds settle it.
    bool scrollsAcross = false;  // a horizontal scroll bar
    bool scrollsDown = false;    // a vertical one
    for (int round = 0; round < 2; ++round) {
        scrollsDown = outerHeight + (scrollsAcross ? scrollBarExtent : 0) > area.height;
        scrollsAcross = outerWidth + (scrollsDown ? scrollBarExtent : 0) > area.width;
    }
    const int width = std::min(area.width, outerWidth + (scrollsDown ? scrollBarExtent : 0));
    const int height = std::min(area.height, outerHeight + (scrollsAcross ? scrollBarExtent : 0));
    // Centred, halves rounded as the toolkit's own alignment does; a frame as large as the area
    // starts at its corner, so the title bar stays on it.
    const PixelRect placed{area.x + area.width / 2 - width / 2, area.y + area.height / 2 - height / 2, width, height};
    const bool scrolls = scrollsAcross || scrollsDown;
    return {
        .frame = placed,
        .clientWidth = std::max(0, width - frame.left - frame.right),
        .clientHeight = std::max(0, height - frame.top - frame.bottom),
        .scrolls = scrolls,
        .resizable = scrolls && windowSystem == WindowSystem::PlacesItself,
        .largestClientWidth = formWidth + (scrollsDown ? scrollBarExtent : 0),
        .largestClientHeight = formHeight + (scrollsAcross ? scrollBarExtent : 0),
    };
}

}  // namespace vantor
