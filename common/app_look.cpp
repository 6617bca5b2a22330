// One Korean-capable font for digits and Hangul alike, so every caption fits its box, the light
// palette every window draws with, and the application icon.
#include "common/app_look.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QPalette>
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

namespace {

QPalette lightPalette()
{
    // Qt's own light palette, as it draws where the desktop gives none: one colour for active
    // and inactive windows, one for disabled controls.
    struct Role {
        QPalette::ColorRole role;
        QRgb normal;
        QRgb disabled;
    };
    static constexpr Role kRoles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},      {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},           {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},            {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},            {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},      {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},          {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},       {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},            {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},   {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},     {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    // Every role set, so nothing of the desktop's palette shows through, now or when its theme
    // changes.
    QPalette palette;
    for (const Role &entry : kRoles) {
        palette.setColor(QPalette::Active, entry.role, QColor::fromRgba(entry.normal));
        palette.setColor(QPalette::Inactive, entry.role, QColor::fromRgba(entry.normal));
        palette.setColor(QPalette::Disabled, entry.role, QColor::fromRgba(entry.disabled));
    }
    return palette;
}

}  // namespace

void applyApplicationLook(QApplication &app)
{
    app.setFont(interfaceFont());
    // The windows' own colours (the pure-blue links, the chat colour preview on black, the check
    // box pictures) are chosen against a light window, so a dark desktop theme would make them
    // unreadable: the palette stays light whatever the theme, and only the style's shapes are
    // the desktop's. Message boxes take it from the application as well.
    app.setPalette(lightPalette());
}

}  // namespace vantor
