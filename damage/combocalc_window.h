// The rotation (cumulative damage) calculator window.
#pragma once

#include "common/form_window.h"
#include "damage/rotation.h"

#include <array>

// Declares the rotation window, which keeps its slot controls in an array indexed like
// kSkillSlots, so one index selects a slot's check box, its three boxes and its defaults. The
// constructor fills the pointers before a click can use them.
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace vantor {

class Messenger;

class CombocalcWindow final : public FormWindow {
    Q_OBJECT
public:
    // Built from the rotation calculator's table (combocalcTable).
    CombocalcWindow(const WindowTable &table, Messenger &messenger);

private:
    struct SlotControls {
        QCheckBox *ticked = nullptr;          // sk(i)
        std::array<QLineEdit *, 3> fields{};  // cool(i), enhance(i), adddam(i)
    };

    void calculate();
    void tickAll(bool ticked);
    void zeroAll();

    Messenger &m_messenger;
    std::array<SlotControls, kSkillSlotCount> m_slots{};
    QLineEdit *m_attack = nullptr;
    QLineEdit *m_itemAmp = nullptr;
    QLineEdit *m_timeWindow = nullptr;
    QPlainTextEdit *m_result = nullptr;
};

}  // namespace vantor
