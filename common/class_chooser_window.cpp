// The chooser hands the class on only by opening its window, through the window lifecycle.
#include "common/class_chooser_window.h"

#include "common/class_chooser_table.h"
#include "common/messenger.h"
#include "common/window_lifecycle.h"

#include <QPushButton>
#include <QRadioButton>

namespace vantor {

ClassChooserWindow::ClassChooserWindow(const WindowTable &table, ClassWindow opens, std::int16_t &choice,
                                       Windows &windows, Messenger &messenger)
    : FormWindow(table), m_name(table.name), m_opens(opens), m_choice(choice), m_windows(windows),
      m_messenger(messenger)
{
    for (CharacterClass c : kAllClasses) {
        m_options[indexOf(c)] = form().get<QRadioButton>(classOptionName(c));
        // The class selected is the window the player is likely to open next.
        connect(m_options[indexOf(c)], &QRadioButton::toggled, this, [this, c](bool selected) {
            if (selected)
                m_windows.expect(m_name, m_opens(c));
        });
    }
    auto *confirmButton = form().get<QPushButton>("Command1");
    connect(confirmButton, &QPushButton::clicked, this, &ClassChooserWindow::confirm);
    pressOnEnterAnywhere(confirmButton);
    closeOnEscape();
}

void ClassChooserWindow::loadHandler()
{
    m_messenger.showMessage(kChooserHint, MessageKind::Information);
    for (CharacterClass c : kAllClasses) {
        if (m_options[indexOf(c)]->isChecked())
            m_windows.expect(m_name, m_opens(c));
    }
}

void ClassChooserWindow::confirm()
{
    // op(0) to op(5) stand for the classes 1 to 6; one of them is always selected.
    for (CharacterClass c : kAllClasses) {
        if (!m_options[indexOf(c)]->isChecked())
            continue;
        m_choice = static_cast<std::int16_t>(c);
        // A window already open is not loaded again: it comes to the front as the player left it.
        m_windows.show(m_opens(c));
        m_windows.unload(m_name);
        return;
    }
}

WindowEntry classChooserEntry(const WindowTable &table, ClassWindow opens, std::int16_t &choice, Messenger &messenger)
{
    return {
        .name = table.name,
        .table = [&table] { return HeldTable(table); },
        .make = [opens, &choice, &messenger](const WindowTable &built, Windows &windows) -> FormWindow * {
            return new ClassChooserWindow(built, opens, choice, windows, messenger);
        },
    };
}

}  // namespace vantor
