// Drawing a window once where no one sees it, so that the first window a player opens finds
// the glyphs, their shaping and the style's pictures ready.
#pragma once

class QWidget;

namespace vantor {

// Paints the window and its controls once into a picture of its size, in the screen's format
// and density; nothing is shown and nothing in the window changes.
void paintOffScreen(QWidget &window);

// Makes a hidden window's native window and its backing store at the window's size, and draws
// the window into it once: its first frame, when it is shown, finds its memory in place and
// everything it draws with made. Nothing is shown, and the first frame is drawn anew.
void prepareFirstFrame(QWidget &window);

}  // namespace vantor
