// A start-up measuring hook for the benchmark: silent and free unless it is asked for.
#pragma once

class QWidget;

namespace vantor {

// When VANTOR_STARTUP_PROBE is set, prints "first-frame <ns>" (the steady clock) on standard
// output once the window's first frame has been painted; otherwise does nothing at all.
void reportFirstFrame(QWidget *window);

}  // namespace vantor
