// The suite's one interface font and its application icon.
#pragma once

class QApplication;
class QFont;

namespace vantor {

// The Korean interface font at 9 points.
QFont interfaceFont();

// Sets the Korean interface font at 9 points and the application icon on the application.
void applyApplicationLook(QApplication &app);

}  // namespace vantor
