// One Korean-capable font for digits and Hangul alike, so every caption fits its box, the style
// and the light palette every window draws with, and the application icon.
#include "common/app_look.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QStyle>

#include <cstring>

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
    // clang-format off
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
    // clang-format on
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

#ifndef Q_OS_WIN
// Sets the interface font back whenever the application's font is replaced: qt6ct's platform
// theme sets its own font once the event loop runs, and again whenever its settings change.
class InterfaceFontKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange
            && QApplication::font() != interfaceFont()) {
            // Once the change being sent has reached every widget, not from inside it.
            QMetaObject::invokeMethod(
                this, [] { QApplication::setFont(interfaceFont()); }, Qt::QueuedConnection);
        }
        return false;
    }
};
#endif

}  // namespace

bool styleNamedOnCommandLine(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (argument == nullptr || argument[0] != '-')
            continue;
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        if ((std::strcmp(argument, "-style") == 0 && i + 1 < argc) || std::strncmp(argument, "-style=", 7) == 0)
            return true;
    }
    return false;
}

void applyApplicationLook(QApplication &app, bool playerNamedStyle)
{
#ifndef Q_OS_WIN
    // The forms are laid out in twips for one set of metrics. A desktop's style (Breeze under
    // KDE's platform theme, the one QT_STYLE_OVERRIDE names) draws wider bevels and frames, and
    // captions and boxes would no longer fit; Windows keeps its own style, for which the forms
    // were made. A style the player names on the command line, they get.
    if (!playerNamedStyle)
        QApplication::setStyle(QStringLiteral("Fusion"));
    app.installEventFilter(new InterfaceFontKeeper(&app));
#else
    Q_UNUSED(playerNamedStyle);
#endif
    app.setFont(interfaceFont());
    // The windows' own colours (the pure-blue links, the chat colour preview on black, the check
    // box pictures) are chosen against a light window, so a dark desktop theme would make them
    // unreadable: the palette stays light whatever the theme, under a style the player named
    // as well. Message boxes take it from the application too.
    QPalette palette = lightPalette();
    if (playerNamedStyle) {
        // Except on the buttons: a style may draw them in its own colours, dark ones too
        // (Adwaita-Dark), and their captions then need the colour it meant for them, with the
        // button colour it goes with for a style that draws the button from the palette.
        const QPalette own = QApplication::style()->standardPalette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText})
                palette.setBrush(group, role, own.brush(group, role));
        }
    }
    app.setPalette(palette);
}

}  // namespace vantor
