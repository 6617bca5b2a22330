// The start-up benchmark's yardstick: the main menu's nine buttons and two labels on a plain
// QWidget at the interface font, with nothing else the program does.
#include "common/app_look.h"
#include "common/first_frame.h"
#include "common/qt_text.h"
#include "common/twips.h"
#include "common/window_table.h"
#include "shell/addresses.h"
#include "shell/main_table.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#ifdef Q_OS_WASM
#include "browser/page_font.h"
#endif

int main(int argc, char *argv[])
{
    using namespace vantor;
    QApplication app(argc, argv);
#ifdef Q_OS_WASM
    // The page's font, which the program loads as well.
    browser::loadPageFont();
#endif
    QApplication::setFont(interfaceFont());

    QWidget window;
    window.setWindowTitle(toQString(kMainTable.caption));
    const AddressSettings addresses = builtInAddresses();
    for (const ControlRow &control : kMainTable.controls) {
        QWidget *widget = nullptr;
        if (control.kind == ControlKind::Button) {
            widget = new QPushButton(toQString(control.text), &window);
        } else {
            const std::string_view address = control.name == "Label1" ? addresses.makerBlog : addresses.guildCafeShown;
            widget = new QLabel(toQString(control.text) + toQString(address), &window);
        }
        const PixelRect px = toPixels(control.rect);
        widget->setGeometry(px.x, px.y, px.width, px.height);
    }
    window.setFixedSize(twipsToPixels(kMainTable.clientWidth), twipsToPixels(kMainTable.clientHeight));

    reportFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
