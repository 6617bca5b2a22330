// The routes follow the menu's own entries and the choosers' options.
#include "shell/bench/open_routes.h"

#include "common/twips.h"
#include "shell/main_table.h"
#include "skillcost/skillcost_tables.h"
#include "stats/stats_tables.h"

#include <algorithm>
#include <utility>

namespace vantor::bench {

std::vector<OpenRoute> openRoutes()
{
    std::vector<OpenRoute> routes;
    for (const MenuEntry &entry : kMenuEntries)
        routes.push_back({entry.target, entry.button, nullptr, std::nullopt});
    for (const auto &[chooser, sheetOf] :
         {std::pair{&kCselectTable, &skillSheetName}, std::pair{&kCselect2Table, &statSheetName}}) {
        // A sheet has no menu entry of its own, so its route carries the button whose target is
        // the chooser it is picked on.
        const auto opener = std::ranges::find(kMenuEntries, chooser->name, &MenuEntry::target);
        for (CharacterClass c : kAllClasses)
            routes.push_back({sheetOf(c), opener->button, chooser, c});
    }
    return routes;
}

const OpenRoute *findRoute(std::string_view window)
{
    // Built on the first call and never changed after, so the pointers handed out stay valid
    // between calls.
    static const std::vector<OpenRoute> routes = openRoutes();
    const auto found = std::ranges::find(routes, window, &OpenRoute::window);
    return found == routes.end() ? nullptr : &*found;
}

bool isChooser(std::string_view window)
{
    // A chooser's own route has a null chooser field; it is recognised by the sheet routes that
    // lead through it.
    return std::ranges::any_of(openRoutes(), [window](const OpenRoute &route) {
        return route.chooser != nullptr && route.chooser->name == window;
    });
}

PixelRect placeInWindow(const WindowTable &table, std::string_view control)
{
    PixelRect place;
    bool first = true;
    // Climbs from the control through its parents until a row names no parent. A control at 10,5
    // in a frame at 100,50 ends at 110,55.
    for (std::string_view name = control; !name.empty();) {
        const auto row = std::ranges::find(table.controls, name, &ControlRow::name);
        // A name missing at any step discards the corner summed so far.
        if (row == table.controls.end())
            return {};
        const PixelRect px = toPixels(row->rect);
        place.x += px.x;
        place.y += px.y;
        // Only the control itself, met first, gives the size; its frames add only their corners.
        if (std::exchange(first, false)) {
            place.width = px.width;
            place.height = px.height;
        }
        name = row->parent;
    }
    return place;
}

}  // namespace vantor::bench
