// honor: one table, one window, left open when the menu closes.
#include "honor/honor_windows.h"

#include "honor/honor_table.h"
#include "honor/honor_window.h"

namespace vantor {

std::vector<WindowEntry> honorWindows(Messenger &messenger)
{
    return {{
        .name = kHonorTable.name,
        .table = [] { return HeldTable(kHonorTable); },
        .make = [&messenger](const WindowTable &table, Windows &) -> FormWindow * {
            return new HonorWindow(table, messenger);
        },
    }};
}

}  // namespace vantor
