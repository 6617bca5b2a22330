// A class chooser: six classes in a frame and "확인", which opens the chosen class's window and
// closes the chooser.
#pragma once

#include "common/character_class.h"
#include "common/form_window.h"
#include "common/window_catalogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class QRadioButton;

namespace vantor {

class Messenger;
class Windows;

// What a chosen class opens: the name of its skill sheet, or of its stat sheet.
using ClassWindow = std::string_view (*)(CharacterClass);

class ClassChooserWindow final : public FormWindow {
    Q_OBJECT
public:
    // Built from a chooser's table. "확인" records the chosen class in choice (1 to 6; it holds
    // 0 until the first choice), opens the window opens names for it and closes the chooser.
    // choice is the chooser's own record: no sheet or calculation reads it.
    ClassChooserWindow(const WindowTable &table, ClassWindow opens, std::int16_t &choice, Windows &windows,
                       Messenger &messenger);

    // Asks the player to choose, before the chooser shows.
    void loadHandler() override;

private:
    void confirm();

    std::string m_name;
    ClassWindow m_opens;
    std::int16_t &m_choice;
    Windows &m_windows;
    Messenger &m_messenger;
    std::array<QRadioButton *, kAllClasses.size()> m_options{};
};

// A chooser's catalogue entry: built from its constant table, opening the window opens names for the
// chosen class, keeping the choice in choice.
WindowEntry classChooserEntry(const WindowTable &table, ClassWindow opens, std::int16_t &choice, Messenger &messenger);

}  // namespace vantor
