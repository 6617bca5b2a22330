// The main menu window: opens the tools, shows the notice, opens the two links.
#pragma once

#include "common/form_window.h"
#include "common/window_id.h"
#include "shell/addresses.h"

namespace vantor {

class LinkOpener;
class Messenger;
class Windows;

class MainWindow final : public FormWindow {
    Q_OBJECT
public:
    MainWindow(Windows &windows, Messenger &messenger, LinkOpener &links, const AddressSettings &addresses);

    // Closing the menu closes the damage tools and skill sheets with it, and nothing else.
    void unloadHandler() override;

private:
    Windows &m_windows;
};

}  // namespace vantor
