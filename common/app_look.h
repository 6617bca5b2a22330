// The suite's one interface font, its light look and its application icon.
#pragma once

class QApplication;
class QFont;
class QIcon;

namespace vantor {

// The Korean interface font at 9 points: the one place where its faces are chosen.
QFont interfaceFont();

// Whether the command line names a style as the toolkit reads it: -style X or -style=X, with one
// dash or two. Read before the application is made, which takes the option out of argv.
bool styleNamedOnCommandLine(int argc, const char *const *argv);

// Sets the one look on the application, before any window is built: on Linux Qt's Fusion style
// (unless the player named a style on the command line), and everywhere the interface font and
// the light palette, whatever style, font or palette the desktop's platform theme or
// QT_STYLE_OVERRIDE asked for; the font is kept when a theme sets its own later.
void applyApplicationLook(QApplication &app, bool playerNamedStyle = false);

// The icon of every window, from the PNGs beside the icon's SVG; made when asked for, so it can
// wait until the first window is up.
QIcon applicationIcon();

}  // namespace vantor
