// Puts the suite together: the services every window uses and the factory of each window.
#pragma once

#include "shell/addresses.h"

namespace vantor {

class LinkOpener;
class Messenger;
class WindowManager;

struct Services {
    Messenger &messenger;
    LinkOpener &links;
    AddressSettings addresses;
};

// Registers the factory of every window of the suite.
void registerWindows(WindowManager &windows, const Services &services);

// Ends the program once its last window is unloaded: it leaves the event loop, whatever window
// the toolkit may still count as on the screen. Qt's quit() would first ask every such window
// to close, and on Wayland the suite's windows refuse a close (they leave the screen only once
// their last frame is answered): one such window would keep the program running with none of
// its windows left.
void endProgram();

// Names the program after its desktop entry, which gives the windows their task bar group and
// (on Wayland) icon: the X11 class "Vantor" is the entry's StartupWMClass, the desktop file
// name its file name and the Wayland app id of every window.
void nameApplication();

}  // namespace vantor
