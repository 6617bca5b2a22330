// Qt's own texts (the right-click menu of a text box, a scroll bar's menu) in Korean, as every
// other text of the program is.
#pragma once

#include <QString>

class QCoreApplication;

namespace vantor {

// Where Qt's Korean translation is found: on Windows in translations\ beside the program, as both
// downloads carry it; elsewhere in Qt's own translations folder (Debian's qt6-translations-l10n).
QString qtTranslationsFolder();

// Installs Qt's Korean translation (qtbase_ko.qm from folder) on the application, before its
// first window is built. The program's own texts are no translations and stay as they are.
// False, and Qt's English texts, where the file is missing.
bool installQtKoreanTexts(QCoreApplication &app, const QString &folder = qtTranslationsFolder());

}  // namespace vantor
