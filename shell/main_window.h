// The main menu window: opens the tools, shows the notice, opens the two links.
#pragma once

#include "common/form_window.h"
#include "common/window_id.h"
#include "shell/addresses.h"

#include <functional>

namespace vantor {

class LinkOpener;
class Messenger;
class Windows;

class MainWindow final : public FormWindow {
    Q_OBJECT
public:
    // available tells which tools this build has; the others' buttons are greyed out.
    MainWindow(Windows &windows, Messenger &messenger, LinkOpener &links, const AddressSettings &addresses,
               const std::function<bool(WindowId)> &available = {});

    // Closing the menu closes the damage tools and skill sheets with it, and nothing else.
    void unloadHandler() override;

private:
    Windows &m_windows;
};

}  // namespace vantor
