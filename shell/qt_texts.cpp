// Qt draws some texts itself, in English unless it is given a translation.
#include "shell/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vantor {

QString qtTranslationsFolder()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#elif defined(Q_OS_WASM)
    // The page's program carries it among its resources (browser/CMakeLists.txt).
    return QStringLiteral(":/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

bool installQtKoreanTexts(QCoreApplication &app, const QString &folder)
{
    // Korean whatever the system's language: the program speaks Korean only.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ko"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace vantor
