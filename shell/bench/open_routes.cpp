// The routes follow the menu's own entries and the choosers' options; the tables are the
// windows' own.
#include "shell/bench/open_routes.h"

#include "common/class_chooser_table.h"
#include "common/twips.h"
#include "damage/damage_tables.h"
#include "honor/honor_table.h"
#include "shell/main_table.h"
#include "skillcost/skill_sheet_table.h"
#include "stats/stat_sheet_table.h"
#include "textcolor/txtsm_table.h"

#include <algorithm>
#include <utility>

namespace vantor::bench {

std::vector<OpenRoute> openRoutes()
{
    std::vector<OpenRoute> routes;
    auto buttonFor = [](WindowId target) {
        const auto entry
            = std::ranges::find_if(kMenuEntries, [target](const MenuEntry &e) { return e.target == target; });
        return entry->button;
    };
    for (const MenuEntry &entry : kMenuEntries)
        routes.push_back({entry.target, entry.button, std::nullopt, std::nullopt});
    for (const auto &[chooser, sheetOf] :
         {std::pair{WindowId::Cselect, &skillSheetWindow}, std::pair{WindowId::Cselect2, &statSheetWindow}}) {
        for (CharacterClass c : kAllClasses)
            routes.push_back({sheetOf(c), buttonFor(chooser), chooser, c});
    }
    return routes;
}

const OpenRoute *findRoute(std::string_view windowName)
{
    static const std::vector<OpenRoute> routes = openRoutes();
    const auto found = std::ranges::find_if(
        routes, [windowName](const OpenRoute &r) { return vantor::windowName(r.window) == windowName; });
    return found == routes.end() ? nullptr : &*found;
}

OwnedTable tableOf(WindowId id)
{
    auto made = [](std::unique_ptr<GeneratedTable> builder) {
        const WindowTable table = builder->table();
        return OwnedTable{std::move(builder), table};
    };
    for (CharacterClass c : kAllClasses) {
        if (skillSheetWindow(c) == id)
            return made(skillSheetTable(c));
        if (statSheetWindow(c) == id)
            return made(statSheetTable(c));
    }
    switch (id) {
    case WindowId::Main:
        return {nullptr, kMainTable};
    case WindowId::Cdamage:
        return {nullptr, kCdamageTable};
    case WindowId::MPenalty:
        return {nullptr, kMPenaltyTable};
    case WindowId::Absorb:
        return {nullptr, kAbsorbTable};
    case WindowId::Combocalc:
        return made(combocalcTable());
    case WindowId::Cselect:
    case WindowId::Cselect2:
        return {nullptr, classChooserTable(id)};
    case WindowId::Honor:
        return {nullptr, kHonorTable};
    case WindowId::Txtsm:
        return {nullptr, kTxtsmTable};
    default:
        return {nullptr, {}};
    }
}

PixelRect placeInWindow(const WindowTable &table, std::string_view control)
{
    PixelRect place;
    std::string_view name = control;
    bool first = true;
    while (!name.empty()) {
        const auto row = std::ranges::find_if(table.controls, [name](const ControlRow &r) { return r.name == name; });
        if (row == table.controls.end())
            return {};
        const PixelRect px = toPixels(row->rect);
        place.x += px.x;
        place.y += px.y;
        if (std::exchange(first, false)) {
            place.width = px.width;
            place.height = px.height;
        }
        name = row->parent;
    }
    return place;
}

}  // namespace vantor::bench
