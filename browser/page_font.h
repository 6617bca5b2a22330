// The interface font of the browser build, which comes with the page: the browser has no system
// fonts that the program could use.
#pragma once

namespace vantor::browser {

// Adds the font the page fetched, and wrote among the program's files before it started, to the
// program's fonts, as the face the program asks for. Once the application is made, before
// the first window is built.
void loadPageFont();

}  // namespace vantor::browser
