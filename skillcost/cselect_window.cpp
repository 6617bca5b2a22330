// The chooser opens the chosen class's sheet through the window lifecycle and closes itself.
#include "skillcost/cselect_window.h"

#include "common/class_chooser_forms.h"
#include "common/messenger.h"
#include "common/windows.h"
#include "skillcost/skill_prices.h"
#include "skillcost/skillcost_forms.h"

#include <QPushButton>
#include <QRadioButton>


namespace vantor {

namespace {

// The chooser's own record of the last choice; no sheet or calculation reads it.
std::int16_t g_skillClassChoice = 0;

}  // namespace

std::int16_t skillClassChoice()
{
    return g_skillClassChoice;
}

CselectWindow::CselectWindow(Windows &windows, Messenger &messenger)
    : FormWindow(kCselectForm), m_windows(windows), m_messenger(messenger)
{
    auto *confirmButton = form().get<QPushButton>("Command1");
    connect(confirmButton, &QPushButton::clicked, this, &CselectWindow::confirm);
    pressOnEnterAnywhere(confirmButton);
}

void CselectWindow::loadHandler()
{
    m_messenger.showMessage(kChooserHint, MessageKind::Information);
}

void CselectWindow::confirm()
{
    // op(0) to op(5) stand for the classes 1 to 6; one of them is always selected.
    for (CharacterClass c : kAllClasses) {
        if (!form().get<QRadioButton>(classOptionName(c))->isChecked())
            continue;
        const int number = static_cast<int>(c);
        g_skillClassChoice = static_cast<std::int16_t>(number);
        const WindowId sheet = sheetLayout(number).window;
        m_windows.load(sheet);
        m_windows.show(sheet);
        m_windows.hide(WindowId::Cselect);
        m_windows.unload(WindowId::Cselect);
        return;
    }
}

}  // namespace vantor
