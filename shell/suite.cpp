// The factory of every window; windows are built only when first opened.
#include "shell/suite.h"

#include "common/class_chooser_window.h"
#include "damage/calculator_window.h"
#include "damage/combocalc_window.h"
#include "honor/honor_window.h"
#include "shell/main_window.h"
#include "shell/window_manager.h"
#include "skillcost/skill_sheet_table.h"
#include "skillcost/skill_sheet_window.h"
#include "stats/stat_sheet_table.h"
#include "stats/stat_sheet_window.h"
#include "textcolor/txtsm_window.h"

#include <QGuiApplication>

namespace vantor {

void registerWindows(WindowManager &windows, const Services &services)
{
    windows.registerWindow(WindowId::Main, [&windows, &services] {
        return new MainWindow(windows, services.messenger, services.links, services.addresses);
    });
    windows.registerWindow(WindowId::Cdamage, [&services] { return makeCdamageWindow(services.messenger).release(); });
    windows.registerWindow(WindowId::Cselect, [&windows, &services] {
        return new ClassChooserWindow(WindowId::Cselect, &skillSheetWindow, windows, services.messenger);
    });
    for (CharacterClass c : kAllClasses) {
        windows.registerWindow(skillSheetWindow(c),
                               [c, &services] { return new SkillSheetWindow(c, services.messenger); });
    }
    windows.registerWindow(WindowId::MPenalty, [&services] {
        return makeMPenaltyWindow(services.messenger, services.addresses.monsterLevelArticle).release();
    });
    windows.registerWindow(WindowId::Absorb, [&services] { return makeAbsorbWindow(services.messenger).release(); });
    windows.registerWindow(WindowId::Combocalc, [&services] { return new CombocalcWindow(services.messenger); });
    windows.registerWindow(WindowId::Cselect2, [&windows, &services] {
        return new ClassChooserWindow(WindowId::Cselect2, &statSheetWindow, windows, services.messenger);
    });
    for (CharacterClass c : kAllClasses) {
        windows.registerWindow(statSheetWindow(c),
                               [c, &services] { return new StatSheetWindow(c, services.messenger); });
    }
    windows.registerWindow(WindowId::Honor, [&services] { return new HonorWindow(services.messenger); });
    windows.registerWindow(WindowId::Txtsm, [&services] { return new TxtsmWindow(services.messenger); });
}

void nameApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Vantor"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VANTOR_VERSION));
    QGuiApplication::setOrganizationDomain(QStringLiteral(VANTOR_ORGANIZATION_DOMAIN));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_APP_ID));
}

}  // namespace vantor
