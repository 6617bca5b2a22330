// What a window may ask of the window lifecycle: open, close and look up other windows by id.
#pragma once

#include "common/window_id.h"

namespace vantor {

// The window manager implements it; a window that opens others (the menu, the two class
// choosers) receives it when it is built, so no tool needs the shell.
class Windows {
public:
    virtual ~Windows() = default;
    // Builds the window from its table and runs its load handler; it stays hidden. Nothing
    // happens for a window that is already loaded.
    virtual void load(WindowId id) = 0;
    // Loads if needed, centres it on its first show after a load, brings it to the front.
    virtual void show(WindowId id) = 0;
    virtual void hide(WindowId id) = 0;
    // Runs its unload handler and forgets it at once: the next load builds a fresh one.
    virtual void unload(WindowId id) = 0;
    virtual bool isLoaded(WindowId id) const = 0;
};

}  // namespace vantor
