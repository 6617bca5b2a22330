// The desktop's side of placing a window: the frame it puts around the window, learnt once
// after the window's first show, and whether it lets the program place windows at all.
#pragma once

#include "common/window_placement.h"

#include <QMargins>
#include <QRect>

#include <chrono>
#include <functional>

class QWidget;

namespace vantor {

// A window's whole frame on the screen as the window system reports it.
using FrameReader = std::function<QRect(const QWidget &)>;

// What the window manager asks of the desktop: the toolkit's own answers by default, a stand-in
// desktop in tests.
struct Desktop {
    // Unset: the toolkit's frame geometry.
    FrameReader frameOf;
    WindowSystem windowSystem = WindowSystem::PlacesAsAsked;

    // The frame as the toolkit reports it, on the window system the program runs on: a Wayland
    // compositor places every window itself.
    static Desktop ofThisPlatform();
    QRect frameGeometry(const QWidget &window) const;
    // The frame around the window, its title bar and borders; none while the window system has
    // not told it.
    QMargins frameAround(const QWidget &window) const;
};

// How long after its first show a window whose frame the window system had not yet told is
// watched for it: a desktop frames a new window within a few event rounds.
inline constexpr std::chrono::milliseconds kFrameWait{2000};

// Run right after a window's first show, for which it was placed with the frame placedWith (that
// of a window already on the screen, or none). Where the window's own frame differs, placeAgain
// runs with it once: at once where the window system has told it, or when it tells it with a
// move or resize within kFrameWait, if the window still stands where it was placed (a window
// the player has moved in the meantime stays where they put it).
void settleFrame(QWidget &window, const Desktop &desktop, const QMargins &placedWith,
                 std::function<void(const QMargins &)> placeAgain);

}  // namespace vantor
