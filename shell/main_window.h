// The main menu window: opens the tools, shows the notice, opens the two links.
#pragma once

#include "common/form_window.h"
#include "shell/addresses.h"

#include <string_view>
#include <vector>

namespace vantor {

class LinkOpener;
class Messenger;
class Windows;

class MainWindow final : public FormWindow {
    Q_OBJECT
public:
    // Built from the menu's table (kMainTable); closing it closes the windows closedWithMenu
    // names, in that order.
    MainWindow(const WindowTable &table, Windows &windows, std::vector<std::string_view> closedWithMenu,
               Messenger &messenger, LinkOpener &links, const AddressSettings &addresses);

    void unloadHandler() override;

private:
    Windows &m_windows;
    std::vector<std::string_view> m_closedWithMenu;
};

}  // namespace vantor
