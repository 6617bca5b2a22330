// The page's font among the program's own.
#include "browser/page_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace vantor::browser {

void loadPageFont()
{
    // VANTOR_PAGE_FONT: where the page writes it (browser/CMakeLists.txt tells both).
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(VANTOR_PAGE_FONT));
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    if (families.isEmpty()) {
        std::fprintf(stderr, "vantor: the page gave no interface font at %s\n", VANTOR_PAGE_FONT);
        return;
    }
    // NanumBarunGothic cut down to the program's characters, under a name of its own as its
    // licence asks (browser/font_text.py): it stands in wherever the program asks for the face.
    QFont::insertSubstitution(QStringLiteral("NanumBarunGothic"), families.first());
}

}  // namespace vantor::browser
