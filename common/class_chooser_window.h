// A class chooser: six classes in a frame and "확인", which opens the chosen class's window and
// closes the chooser.
#pragma once

#include "common/character_class.h"
#include "common/form_window.h"
#include "common/window_id.h"

#include <array>
#include <cstdint>

class QRadioButton;

namespace vantor {

class Messenger;
class Windows;

// What a chosen class opens: its skill sheet, or its stat sheet.
using ClassWindow = WindowId (*)(CharacterClass);

class ClassChooserWindow final : public FormWindow {
    Q_OBJECT
public:
    // chooser is cselect or cselect2, the window's own id; its table is that chooser's.
    ClassChooserWindow(const WindowTable &table, WindowId chooser, ClassWindow opens, Windows &windows,
                       Messenger &messenger);

    // Asks the player to choose, before the chooser shows.
    void loadHandler() override;

private:
    void confirm();

    WindowId m_chooser;
    ClassWindow m_opens;
    Windows &m_windows;
    Messenger &m_messenger;
    std::array<QRadioButton *, kAllClasses.size()> m_options{};
};

// The class each chooser last chose, 1 to 6; 0 until it has chosen once since the program
// started. Each is its chooser's own record: no sheet or calculation reads it.
std::int16_t skillClassChoice();  // cselect's
std::int16_t statClassChoice();   // cselect2's

}  // namespace vantor
