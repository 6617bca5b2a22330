// One window as the window catalogue lists it: each fact about it written once, in its own
// folder. Each tool folder exports its windows' entries; the shell gathers them.
#pragma once

#include "common/window_table.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vantor {

class FormWindow;
class Windows;

// What closing the main menu does to a window.
enum class OnMenuClose {
    StaysOpen,
    Closes,  // closed by the menu as it goes, in the catalogue's order
};

struct WindowEntry {
    // The window's name, which is its table's name and its objectName: "cdamage", "skillcalc3".
    std::string_view name;
    // Its table; the window is built from it.
    std::function<HeldTable()> table;
    // Builds the window from that table, hidden; a window that opens others does so through
    // windows.
    std::function<FormWindow *(const WindowTable &table, Windows &windows)> make;
    OnMenuClose onMenuClose = OnMenuClose::StaysOpen;
    // Kept ready by the window manager whenever it is not open: built ahead, where no one sees
    // it, for a window whose first frame would otherwise take longer than one at 60 Hz on a
    // slow machine. It costs the memory of a window that is never shown.
    bool keptReady = false;
};

// Every window of the suite, each once, in the order the shell gathers them.
using WindowCatalogue = std::vector<WindowEntry>;

}  // namespace vantor
