// One Korean-capable font for digits and Hangul alike, so every caption fits its box.
#include "common/app_look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace vantor {

namespace {

QString interfaceFontFamily()
{
    // Windows' Korean UI font first, then the Nanum family that the set-up script installs.
    for (const char *family : {"Malgun Gothic", "NanumGothic", "Noto Sans CJK KR"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            return QString::fromLatin1(family);
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QIcon applicationIcon()
{
    // A small drawn badge: no image files to ship or to lose.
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
        QFont font(interfaceFontFamily());
        font.setBold(true);
        font.setPixelSize(size * 3 / 4);
        painter.setFont(font);
        painter.setPen(QColor(250, 215, 90));
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("V"));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QFont interfaceFont()
{
    QFont font(interfaceFontFamily());
    font.setPointSize(9);
    return font;
}

void applyApplicationLook(QApplication &app)
{
    app.setFont(interfaceFont());
    app.setWindowIcon(applicationIcon());
}

}  // namespace vantor
