// Puts the suite together: the services every window uses, the record of the choosers' choices,
// and the catalogue of every window.
#pragma once

#include "common/window_catalogue.h"
#include "shell/addresses.h"

#include <cstdint>

namespace vantor {

class LinkOpener;
class Messenger;

// The class each chooser last chose, 1 to 6; 0 until it has chosen once since the program
// started. Each is its chooser's own record: no sheet or calculation reads it.
struct ClassChoices {
    std::int16_t skillClassChoice = 0;  // cselect's
    std::int16_t statClassChoice = 0;   // cselect2's
};

struct Services {
    Messenger &messenger;
    LinkOpener &links;
    AddressSettings addresses;
    ClassChoices &classChoices;
};

// Every window of the suite, as the program opens them: the main menu, then each tool folder's
// windows. Nothing is built until a window is loaded.
WindowCatalogue suiteCatalogue(const Services &services);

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
