// One Korean-capable font for digits and Hangul alike, so every caption fits its box, and the
// application icon.
#include "common/app_look.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QSize>
#include <QString>

namespace vantor {

QIcon applicationIcon()
{
    // The small PNGs rendered from the icon's SVG, built into the program, one folder per size
    // as the desktop's icon theme keeps them. QIcon reads a file only when that size is first drawn, so
    // making the icon decodes nothing.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString &size : sizes.entryList(QDir::Dirs)) {
        const int side = size.section(QLatin1Char('x'), 0, 0).toInt();
        icon.addFile(sizes.filePath(size + QStringLiteral("/apps/vantor.png")), QSize(side, side));
    }
    return icon;
}

QFont interfaceFont()
{
    QFont font;
    // The first face present wins; the later ones serve only for characters it lacks. Windows'
    // Korean UI font first. NanumBarunGothic before NanumGothic: at 9 points NanumGothic draws its
    // point a pixel low, below the foot of the digits, so "1.85" reads as "1,85", a value the
    // number rules would take as 185.
    font.setFamilies({QStringLiteral("Malgun Gothic"), QStringLiteral("NanumBarunGothic"),
                      QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")});
    font.setPointSize(9);
#ifndef Q_OS_WIN
    // Heights snapped to the pixel grid, shapes and advances left alone. Left to the desktop,
    // the hinting is none as soon as any screen is scaled (and on desktops set to none), and
    // then the comma's tail at 100 % is a single faint pixel below the point. Windows keeps its
    // own rendering of its own font.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

void applyApplicationLook(QApplication &app)
{
    app.setFont(interfaceFont());
}

}  // namespace vantor
