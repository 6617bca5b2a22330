// The chooser hands the class on only by opening its window, through the window lifecycle.
#include "common/class_chooser_window.h"

#include "common/class_chooser_table.h"
#include "common/messenger.h"
#include "common/window_lifecycle.h"

#include <QPushButton>
#include <QRadioButton>

namespace vantor {

namespace {

std::int16_t g_skillClassChoice = 0;
std::int16_t g_statClassChoice = 0;

std::int16_t &choiceOf(WindowId chooser)
{
    return chooser == WindowId::Cselect2 ? g_statClassChoice : g_skillClassChoice;
}

}  // namespace

std::int16_t skillClassChoice()
{
    return g_skillClassChoice;
}

std::int16_t statClassChoice()
{
    return g_statClassChoice;
}

ClassChooserWindow::ClassChooserWindow(WindowId chooser, ClassWindow opens, Windows &windows, Messenger &messenger)
    : FormWindow(classChooserTable(chooser)), m_chooser(chooser), m_opens(opens), m_windows(windows),
      m_messenger(messenger)
{
    for (CharacterClass c : kAllClasses)
        m_options[indexOf(c)] = form().get<QRadioButton>(classOptionName(c));
    auto *confirmButton = form().get<QPushButton>("Command1");
    connect(confirmButton, &QPushButton::clicked, this, &ClassChooserWindow::confirm);
    pressOnEnterAnywhere(confirmButton);
    closeOnEscape();
}

void ClassChooserWindow::loadHandler()
{
    m_messenger.showMessage(kChooserHint, MessageKind::Information);
}

void ClassChooserWindow::confirm()
{
    // op(0) to op(5) stand for the classes 1 to 6; one of them is always selected.
    for (CharacterClass c : kAllClasses) {
        if (!m_options[indexOf(c)]->isChecked())
            continue;
        choiceOf(m_chooser) = static_cast<std::int16_t>(c);
        // A window already open is not loaded again: it comes to the front as the player left it.
        const WindowId opened = m_opens(c);
        m_windows.load(opened);
        m_windows.show(opened);
        m_windows.hide(m_chooser);
        m_windows.unload(m_chooser);
        return;
    }
}

}  // namespace vantor
