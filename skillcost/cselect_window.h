// The skill cost calculator's class chooser: pick a class, open its skill sheet.
#pragma once

#include "common/form_window.h"

#include <cstdint>

namespace vantor {

class Messenger;
class Windows;

// The class last chosen, 1 to 6; 0 until a class has been chosen since the program started.
std::int16_t skillClassChoice();

class CselectWindow final : public FormWindow {
    Q_OBJECT
public:
    CselectWindow(Windows &windows, Messenger &messenger);

    // Asks the player to choose, before the chooser shows.
    void loadHandler() override;

private:
    void confirm();

    Windows &m_windows;
    Messenger &m_messenger;
};

}  // namespace vantor
