// Windows' calculator habit, for every window of the suite: a player who runs the game in a
// window keeps a calculator above it. A window kept on top never hides what the program opens
// after it: while one of its windows is kept on top, every window it opens or brings to the
// front, and every message box, is kept on top as well, and so comes above it.
#pragma once

class QWidget;

namespace vantor {

// Alt+Up keeps the window above other programs' windows, Alt+Down lets it go again, wherever
// the focus is inside it.
void addKeepOnTopKeys(QWidget *window);

// Keeps the window above others or lets it go: the native window's state changes in place (on
// X11 the window manager's "above" state, on Windows the topmost windows' band), and nothing
// else about the window does, not its place, its size, its contents or its focus.
void setKeptOnTop(QWidget *window, bool onTop);

// Whether a window of the program other than except is on the screen and kept on top.
bool anyWindowKeptOnTop(const QWidget *except = nullptr);

// Run before a window or message box of the program shows or comes to the front: kept on top
// too while another window of the program is kept on top, so that it comes above that one;
// left as it is otherwise. Alt+Down lets it go like any other.
void joinWindowsKeptOnTop(QWidget *window);

}  // namespace vantor
