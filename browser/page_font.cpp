// The page's font among the program's own.
#include "browser/page_font.h"

#include <QFontDatabase>
#include <QString>

#include <cstdio>

namespace vantor::browser {

void loadPageFont()
{
    // VANTOR_PAGE_FONT: where the page writes it (browser/CMakeLists.txt tells both).
    if (QFontDatabase::addApplicationFont(QStringLiteral(VANTOR_PAGE_FONT)) < 0)
        std::fprintf(stderr, "vantor: the page gave no interface font at %s\n", VANTOR_PAGE_FONT);
}

}  // namespace vantor::browser
