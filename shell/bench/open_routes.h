// How a player reaches each tool and sheet, and each window's table: what the open benchmark's
// runner clicks and what its bare forms are built from.
#pragma once

#include "common/character_class.h"
#include "common/window_id.h"
#include "common/window_table.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vantor::bench {

struct OpenRoute {
    WindowId window;
    // The menu button that opens it, or its chooser for a sheet.
    std::string_view menuButton;
    // For a sheet: the chooser it is chosen on, and the class chosen there.
    std::optional<WindowId> chooser;
    std::optional<CharacterClass> chosen;
};

// Every window the menu opens, then every sheet, in the menu's order.
std::vector<OpenRoute> openRoutes();
const OpenRoute *findRoute(std::string_view windowName);

// A window's table, with whatever holds the text of a table made at run time.
struct OwnedTable {
    std::unique_ptr<GeneratedTable> owner;
    WindowTable table;
};
OwnedTable tableOf(WindowId id);

// A control's rectangle in the window's client area, in pixels: its frames' corners added up.
PixelRect placeInWindow(const WindowTable &table, std::string_view control);

}  // namespace vantor::bench
