// Windows' calculator habit, for every window of the suite: a player who runs the game in a
// window keeps a calculator above it.
#pragma once

class QWidget;

namespace vantor {

// Alt+Up keeps the window above other programs' windows, Alt+Down lets it go again, wherever
// the focus is inside it.
void addKeepOnTopKeys(QWidget *window);

// Keeps the window above others or lets it go: the native window's state changes in place (on
// X11 the window manager's "above" state), and nothing else about the window does, not its
// place, its size, its contents or its focus.
void setKeptOnTop(QWidget *window, bool onTop);

}  // namespace vantor
