// Work that waits until a window's first frame is on the screen, and the start-up benchmark's
// hook, which is silent and free unless it is asked for.
#pragma once

#include <functional>

class QWidget;

namespace vantor {

// Runs `then` once, right after the window's first frame has been painted and flushed.
void afterFirstFrame(QWidget *window, std::function<void()> then);

// When VANTOR_STARTUP_PROBE is set, prints "first-frame <ns>" (the steady clock) on standard
// output once the window's first frame has been painted; otherwise does nothing at all.
void reportFirstFrame(QWidget *window);

}  // namespace vantor
