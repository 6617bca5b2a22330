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

}  // namespace vantor
