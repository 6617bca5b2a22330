// The border a window of the suite has: fixed and single, or sizable with both buttons.
#pragma once

#include <QtCore/qnamespace.h>

namespace vantor {

// A fixed single border: title, system menu and close box, no minimise or maximise; a sizable
// window has both. Never Qt::Dialog, which would make the window a transient of another.
inline Qt::WindowFlags windowFlagsFor(bool sizable)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (sizable)
        flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

}  // namespace vantor
