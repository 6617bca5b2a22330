// The catalogue gathered from the tool folders, with the menu in front; a window is built when it
// is opened, or ahead of that at idle by the window manager.
#include "shell/suite.h"

#include "damage/damage_windows.h"
#include "honor/honor_windows.h"
#include "shell/main_table.h"
#include "shell/main_window.h"
#include "skillcost/skillcost_windows.h"
#include "stats/stats_windows.h"
#include "textcolor/textcolor_windows.h"

#include <QGuiApplication>

#include <ranges>

namespace vantor {

// The tools are gathered first because the menu's entry needs their names, yet the menu ends up at
// the front of the result.
WindowCatalogue suiteCatalogue(const Services &services)
{
    WindowCatalogue tools;
    // Elements of a braced list are const, so each folder is copied into the loop variable, whose
    // entries can then be moved out.
    for (std::vector<WindowEntry> folder :
         {damageWindows(services.messenger, services.addresses.monsterLevelArticle),
          skillCostWindows(services.messenger, services.classChoices.skillClassChoice),
          statWindows(services.messenger, services.classChoices.statClassChoice), honorWindows(services.messenger),
          textColourWindows(services.messenger)})
        std::ranges::move(folder, std::back_inserter(tools));

    std::vector<std::string_view> closedWithMenu;
    // Catalogue order is kept here, and MainWindow::unloadHandler unloads in that same order.
    for (const WindowEntry &entry : tools) {
        if (entry.onMenuClose == OnMenuClose::Closes)
            closedWithMenu.push_back(entry.name);
    }
    WindowCatalogue catalogue{{
        .name = kMainTable.name,
        .table = [] { return HeldTable(kMainTable); },
        .make = [&messenger = services.messenger, &links = services.links, addresses = services.addresses,
                 closedWithMenu](const WindowTable &table, Windows &windows) -> FormWindow * {
            // The messenger and the link opener are held by reference and must outlive the
            // catalogue; the addresses and the name list are copied into the closure, so they do
            // not depend on services or this call's locals.
            return new MainWindow(table, windows, closedWithMenu, messenger, links, addresses);
        },
    }};
    std::ranges::move(tools, std::back_inserter(catalogue));
    return catalogue;
}

void endProgram()
{
    // Makes exec in main return 0; main turned off quitting on the last closed window.
    QCoreApplication::exit(0);
}

void nameApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Vantor"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VANTOR_VERSION));
    QGuiApplication::setOrganizationDomain(QStringLiteral(VANTOR_ORGANIZATION_DOMAIN));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_APP_ID));
}

}  // namespace vantor
