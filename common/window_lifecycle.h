// What a window may ask of the window lifecycle: open and close other windows by name.
#pragma once

#include <string_view>

namespace vantor {

// The window manager implements it; a window that opens others (the menu, the two class
// choosers) receives it when it is built, so no tool needs the shell. A window is named by its
// catalogue name ("skillcalc3"); a name the catalogue does not have is left alone.
class Windows {
public:
    virtual ~Windows() = default;
    // Builds the window from its table and runs its load handler; it stays hidden. Nothing
    // happens for a window that is already loaded.
    virtual void load(std::string_view window) = 0;
    // Loads if needed, centres it on its first show after a load, brings it to the front.
    virtual void show(std::string_view window) = 0;
    virtual void hide(std::string_view window) = 0;
    // Runs its unload handler, takes it off the screen and forgets it at once: the next load
    // builds a fresh one.
    virtual void unload(std::string_view window) = 0;
    // The window opener expects the player to open that window next (a chooser, the sheet of
    // the class it has selected): it may be built ahead, where no one sees it, so that it opens
    // at once. An opener expects one window at a time, and none once it is unloaded. Nothing is
    // loaded by it: opening the window still loads it afresh, as the rules describe.
    virtual void expect(std::string_view opener, std::string_view window)
    {
        static_cast<void>(opener);
        static_cast<void>(window);
    }
};

}  // namespace vantor
