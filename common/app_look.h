// The suite's one interface font, its light look and its application icon.
#pragma once

class QApplication;
class QFont;
class QIcon;

namespace vantor {

// The Korean interface font at 9 points: the one place where its faces are chosen.
QFont interfaceFont();

// Sets the interface font and the light palette on the application, before any window is
// built, whatever palette the desktop's theme gave it.
void applyApplicationLook(QApplication &app);

// The icon of every window, from the PNGs beside the icon's SVG; made when asked for, so it can
// wait until the first window is up.
QIcon applicationIcon();

}  // namespace vantor
