// The suite's one interface font and its application icon.
#pragma once

class QApplication;

namespace vantor {

// Sets the Korean interface font at 9 points and the application icon on the application.
void applyApplicationLook(QApplication &app);

}  // namespace vantor
