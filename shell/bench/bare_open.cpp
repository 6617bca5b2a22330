// The open benchmark's yardstick: the way to one window as a bare Qt program takes it. The
// menu's controls, and a click on the button that opens the window builds plain Qt widgets
// from the window's table and shows them, centred, with nothing else the program does: for a
// sheet, the chooser's hint and the chooser first, whose "확인" opens the sheet and closes it.
//   bare_open <window name>
#include "common/app_look.h"
#include "common/class_chooser_table.h"
#include "common/form_controls.h"
#include "common/messenger.h"
#include "common/qt_text.h"
#include "common/twips.h"
#include "shell/bench/open_routes.h"
#include "shell/link_opener.h"
#include "shell/main_table.h"
#include "shell/suite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

using namespace vantor;

namespace {

// Builds the menu and, on a click, one named window from the same tables the program uses, but out
// of stock Qt widgets. main looks up the route for the name given, and the menu button's handler
// follows it: straight to the window, or through openChooser. plainWindow turns a table into a
// window, calling plainControl for each row, and showCentred puts it on the screen. The Tables
// object is captured by reference in the click handlers, so it has to live as long as the event
// loop.
QWidget *plainControl(const ControlRow &row, QWidget *parent)
{
    const QString text = toQString(row.text);
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(text, parent);
        // QLabel centres its text vertically by default; this starts it at the top of its
        // rectangle.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox:
        return new QLineEdit(text, parent);
    case ControlKind::MultiLineTextBox:
        return new QPlainTextEdit(text, parent);
    case ControlKind::Button:
        return new QPushButton(text, parent);
    case ControlKind::PictureButton: {
        auto *button = new QPushButton(parent);
        button->setIcon(pictureIcon(row.picture));
        // Without this the button would scale the picture down to the style's default icon size.
        button->setIconSize(pictureSize(row.picture));
        return button;
    }
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(text, parent);
        box->setChecked(row.checked);
        return box;
    }
    case ControlKind::OptionButton: {
        auto *option = new QRadioButton(text, parent);
        option->setChecked(row.checked);
        return option;
    }
    case ControlKind::ComboBox: {
        auto *box = new QComboBox(parent);
        // Has to come before setEditText, which does nothing on a box that has no edit field.
        box->setEditable(true);
        box->setEditText(text);
        return box;
    }
    }
    // Reached only by a kind without a case above. plainWindow uses the pointer at once, so a new
    // ControlKind needs its own case here.
    return nullptr;
}

// A plain window of the table's controls, deleted when it is closed.
QWidget *plainWindow(const WindowTable &table)
{
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(toQString(table.caption));
    // The keys are views into the table's names, so the map is good only while the table is, which
    // holds within this function.
    std::map<std::string_view, QWidget *> made;
    for (const ControlRow &row : table.controls) {
        // A row with no parent goes directly on the window. Otherwise the parent must come earlier
        // in the table, since at() throws for a name not made yet.
        QWidget *control = plainControl(row, row.parent.empty() ? window : made.at(row.parent));
        const PixelRect px = toPixels(row.rect);
        control->setGeometry(px.x, px.y, px.width, px.height);
        if (row.textColour) {
            QPalette palette = control->palette();
            // Labels draw with WindowText and text fields with Text, so both roles are set and the
            // colour works for either kind.
            palette.setColor(QPalette::WindowText,
                             QColor(row.textColour->red, row.textColour->green, row.textColour->blue));
            palette.setColor(QPalette::Text, QColor(row.textColour->red, row.textColour->green, row.textColour->blue));
            control->setPalette(palette);
        }
        if (row.bold) {
            QFont font = control->font();
            font.setBold(true);
            control->setFont(font);
        }
        // button() finds its control by this name later.
        control->setObjectName(toQString(row.name));
        made[row.name] = control;
    }
    window->setFixedSize(twipsToPixels(table.clientWidth), twipsToPixels(table.clientHeight));
    return window;
}

// Relies on the size plainWindow has already fixed. A 400 x 300 window on a free area of 1920 x
// 1080 gets its client area at 760, 390.
void showCentred(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), area));
    window->show();
}

// Searches all levels, so a button inside a frame is found too. The result is null when no
// QPushButton has the name.
QPushButton *button(const QWidget *window, std::string_view name)
{
    return window->findChild<QPushButton *>(toQString(name), Qt::FindChildrenRecursively);
}

// Every window's table, as the program's catalogue gives it.
class Tables {
public:
    Tables() : m_catalogue(suiteCatalogue(m_services)) {}
    HeldTable of(std::string_view window) const
    {
        // The name must be in the catalogue, because the found entry is used without a check for
        // the end.
        return std::ranges::find(m_catalogue, window, &WindowEntry::name)->table();
    }

private:
    // Members are initialised in the order declared: m_services is built from the ones above it
    // and m_catalogue from m_services, so this order must be kept.
    MessageBoxMessenger m_messenger;
    SystemLinkOpener m_links;
    ClassChoices m_choices;
    Services m_services{m_messenger, m_links, builtInAddresses(), m_choices};
    WindowCatalogue m_catalogue;
};

// The chooser's hint, then the chooser, whose "확인" opens the sheet and closes the chooser.
void openChooser(const Tables &tables, std::string_view chooser, std::string_view sheet)
{
    QMessageBox hint(QMessageBox::Information, QStringLiteral("Vantor"), toQString(kChooserHint), QMessageBox::Ok,
                     QApplication::activeWindow());
    // Blocks until the hint is dismissed; the chooser is built only after that, so its cost falls
    // after the Enter press that open_bench times from.
    hint.exec();
    // The HeldTable is a temporary that lasts until this statement ends, long enough for
    // plainWindow to read the table but not for anything to keep a reference to it.
    QWidget *window = plainWindow(tables.of(chooser).table());
    // The sheet's name is captured as a view, so its characters must outlive the chooser. Closing
    // the window from its own button's handler works because WA_DeleteOnClose defers the deletion
    // to the event loop.
    QObject::connect(button(window, "Command1"), &QPushButton::clicked, window, [&tables, window, sheet] {
        showCentred(plainWindow(tables.of(sheet).table()));
        window->close();
    });
    showCentred(window);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("bare_open"));
    QApplication app(argc, argv);
    // Closing windows does not end the process; it keeps running until it is stopped from outside,
    // as open_bench does after its last opening.
    QApplication::setQuitOnLastWindowClosed(false);
    applyApplicationLook(app);
    // A missing argument and an unknown name both end in a null route, and so in the usage line
    // and exit code 2.
    const bench::OpenRoute *route = argc > 1 ? bench::findRoute(argv[1]) : nullptr;
    if (route == nullptr) {
        std::fprintf(stderr, "usage: %s <window name: cdamage, skillcalc1, ...>\n", argv[0]);
        return 2;
    }
    const Tables tables;
    QWidget *menu = plainWindow(kMainTable);
    // Undoes what plainWindow sets: a closed menu is only hidden, and its button and connection
    // remain.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    // A sheet goes through its chooser first. When the wanted window is itself a chooser, its name
    // is passed as the sheet as well, so its "Command1" would open a second copy of it. Any other
    // window opens directly.
    QObject::connect(button(menu, route->menuButton), &QPushButton::clicked, menu, [&tables, route] {
        if (route->chooser != nullptr)
            openChooser(tables, route->chooser->name, route->window);
        else if (bench::isChooser(route->window))
            openChooser(tables, route->window, route->window);
        else
            showCentred(plainWindow(tables.of(route->window).table()));
    });
    showCentred(menu);
    return QApplication::exec();
}
