// The stat calculator's class chooser: six classes in a frame and "확인", which opens that
// class's sheet and closes the chooser.
#pragma once

#include "common/form_window.h"

#include <array>
#include <cstdint>

class QRadioButton;

namespace vantor {

class Messenger;
class Windows;

namespace stats {

// The class last chosen here, 1 to 6; 0 until the first choice. Only the chooser sets it.
std::int16_t statClassChoice();

class Cselect2Window final : public FormWindow {
    Q_OBJECT
public:
    Cselect2Window(Windows &windows, Messenger &messenger);

    // Asks the player to choose, before the chooser shows.
    void loadHandler() override;

private:
    void confirm();

    Windows &m_windows;
    Messenger &m_messenger;
    std::array<QRadioButton *, 6> m_options{};
};

}  // namespace stats
}  // namespace vantor
