// txtsm: one table, one window, left open when the menu closes.
#include "textcolor/textcolor_windows.h"

#include "textcolor/txtsm_table.h"
#include "textcolor/txtsm_window.h"

namespace vantor {

std::vector<WindowEntry> textColourWindows(Messenger &messenger)
{
    return {{
        .name = kTxtsmTable.name,
        .table = [] { return HeldTable(kTxtsmTable); },
        .make = [&messenger](const WindowTable &table, Windows &) -> FormWindow * {
            return new TxtsmWindow(table, messenger);
        },
    }};
}

}  // namespace vantor
