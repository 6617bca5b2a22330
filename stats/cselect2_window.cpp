// The chooser hands the class on only by opening its sheet; an open sheet keeps its values.
#include "stats/cselect2_window.h"

#include "common/messenger.h"
#include "common/windows.h"
#include "stats/stats_forms.h"

#include <QPushButton>
#include <QRadioButton>

namespace vantor::stats {

namespace {

std::int16_t g_statClassChoice = 0;

}  // namespace

std::int16_t statClassChoice()
{
    return g_statClassChoice;
}

Cselect2Window::Cselect2Window(Windows &windows, Messenger &messenger)
    : FormWindow(kCselect2Form), m_windows(windows), m_messenger(messenger)
{
    for (CharacterClass c : kAllClasses)
        m_options[indexOf(c)] = form().get<QRadioButton>(classOptionName(c));
    auto *confirmButton = form().get<QPushButton>("Command1");
    connect(confirmButton, &QPushButton::clicked, this, &Cselect2Window::confirm);
    pressOnEnterAnywhere(confirmButton);
}

void Cselect2Window::loadHandler()
{
    m_messenger.showMessage(kChooserHint, MessageKind::Information);
}

void Cselect2Window::confirm()
{
    for (CharacterClass c : kAllClasses) {
        if (!m_options[indexOf(c)]->isChecked())
            continue;
        g_statClassChoice = static_cast<std::int16_t>(c);
        // A sheet already open is not loaded again: it comes to the front as the player left it.
        m_windows.load(sheetWindow(c));
        m_windows.show(sheetWindow(c));
        m_windows.hide(WindowId::Cselect2);
        m_windows.unload(WindowId::Cselect2);
        return;
    }
}

}  // namespace vantor::stats
