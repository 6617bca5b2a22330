// A class's stat sheet window: eleven boxes with "+" and "-", mirroring the sheet model.
#pragma once

#include "common/form_window.h"
#include "stats/stat_sheet.h"

#include <array>

class QLineEdit;

namespace vantor {

class Messenger;

// One window type for all six classes; the class picks its caption, size, border, texts and
// growth.
class StatSheetWindow final : public FormWindow {
    Q_OBJECT
public:
    // Built from the class's table (statSheetTable).
    StatSheetWindow(const WindowTable &table, CharacterClass c, Messenger &messenger);

    const StatSheet &sheet() const { return m_sheet; }

private:
    void showInBox(SheetBox box, const std::string &text);

    Messenger &m_messenger;
    std::array<QLineEdit *, kSheetBoxCount> m_boxes{};
    StatSheet m_sheet;
};

}  // namespace vantor
