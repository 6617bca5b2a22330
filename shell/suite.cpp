// The factory of every window; windows are built only when first opened.
#include "shell/suite.h"

#include "damage/cdamage_window.h"
#include "shell/main_window.h"
#include "shell/window_manager.h"
#include "skillcost/cselect_window.h"
#include "skillcost/skill_sheet_window.h"
#include "skillcost/skillcost_forms.h"

namespace vantor {

void registerWindows(WindowManager &windows, const Services &services)
{
    windows.registerWindow(WindowId::Main, [&windows, &services] {
        return new MainWindow(windows, services.messenger, services.links, services.addresses,
                              [&windows](WindowId id) { return windows.isRegistered(id); });
    });
    windows.registerWindow(WindowId::Cdamage, [&services] { return new CdamageWindow(services.messenger); });
    windows.registerWindow(WindowId::Cselect,
                           [&windows, &services] { return new CselectWindow(windows, services.messenger); });
    for (const SkillClass &skillClass : kSkillClasses) {
        windows.registerWindow(sheetLayout(skillClass.number).window, [&services, number = skillClass.number] {
            return new SkillSheetWindow(number, services.messenger);
        });
    }
}

}  // namespace vantor
