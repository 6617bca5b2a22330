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

// Registers every window this build has; the others stay known by name only.
void registerWindows(WindowManager &windows, const Services &services);

}  // namespace vantor
