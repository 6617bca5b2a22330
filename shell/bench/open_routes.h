// How a player reaches each tool and sheet: what the open benchmark's runner clicks.
#pragma once

#include "common/character_class.h"
#include "common/geometry.h"
#include "common/window_table.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vantor::bench {

struct OpenRoute {
    std::string_view window;
    // The menu button that opens it, or its chooser for a sheet.
    std::string_view menuButton;
    // For a sheet: the table of the chooser it is chosen on, and the class chosen there.
    const WindowTable *chooser = nullptr;
    std::optional<CharacterClass> chosen;
};

// Every window the menu opens, in the menu's order, then every sheet.
std::vector<OpenRoute> openRoutes();
const OpenRoute *findRoute(std::string_view window);
// A chooser the menu opens, which shows its hint before it opens.
bool isChooser(std::string_view window);

// A control's rectangle in the window's client area, in pixels: its frames' corners added up.
PixelRect placeInWindow(const WindowTable &table, std::string_view control);

}  // namespace vantor::bench
