// Drawing a window once where no one sees it, so that the first window a player opens finds
// the glyphs, their shaping and the style's pictures ready.
#pragma once

class QWidget;

namespace vantor {

// Paints the window and its controls once into a picture of its size, in the screen's format
// and density; nothing is shown and nothing in the window changes.
void paintOffScreen(QWidget &window);

}  // namespace vantor
