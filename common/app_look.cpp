// One Korean-capable font for digits and Hangul alike, so every caption fits its box, and the
// application icon.
#include "common/app_look.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace vantor {

QIcon applicationIcon()
{
    // A small drawn badge: no image files to ship or to lose, and no font to load for it.
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 0, size);
        gradient.setColorAt(0, QColor(70, 110, 200));
        gradient.setColorAt(1, QColor(25, 45, 110));
        painter.setBrush(gradient);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        QPainterPath letter;  // a "V"
        letter.moveTo(size * 0.25, size * 0.24);
        letter.lineTo(size * 0.5, size * 0.76);
        letter.lineTo(size * 0.75, size * 0.24);
        painter.strokePath(letter, QPen(QColor(250, 215, 90), size * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        icon.addPixmap(pixmap);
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
