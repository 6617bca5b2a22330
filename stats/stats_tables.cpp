// The stat chooser's table, and the stat sheet's eleven rows of label, box, "+" and "-", the same
// on every class's sheet.
#include "stats/stats_tables.h"

#include "common/class_chooser_table.h"
#include "stats/stat_sheet.h"

#include <array>

namespace vantor {

namespace {

using K = ControlKind;

struct SheetLook {
    std::string_view name;
    std::string_view caption;
    int width;  // the outer size, used as the client area
    int height;
    bool sizable;
};

constexpr std::array<SheetLook, 6> kSheetLooks = {{
    {"statcalc1", "워리어 스텟 계산", 4815, 4215, false},
    {"statcalc2", "블레이더 스텟 계산", 4815, 4260, false},
    {"statcalc3", "위저드 스텟 계산", 4815, 4260, true},
    {"statcalc4", "포스 아쳐 스텟 계산", 4815, 4215, false},
    {"statcalc5", "포스 실더 스텟 계산", 4830, 4230, false},
    {"statcalc6", "포스 블레이더 스텟 계산", 4845, 4215, false},
}};

// One row of a sheet: the label that names the box, the box, and its "+" and "-" buttons.
struct SheetRow {
    std::string_view label;
    std::string_view caption;
    int labelLeft;
    int labelTop;
    int labelWidth;
    SheetBox box;
    int boxLeft;
    int boxTop;
    int plusLeft;
    int minusLeft;
    int buttonTop;
};

// The level and the five combat stats in a column, HP and MP on one line, and the three
// attributes side by side with their buttons on the line below their boxes.
constexpr std::array<SheetRow, kSheetBoxCount> kSheetRows = {{
    {"Label2", "레벨 :", 240, 390, 1215, SheetBox::Level, 1440, 360, 2400, 2640, 360},
    {"Label6", "공격력 :", 240, 750, 1215, SheetBox::Attack, 1440, 720, 2400, 2640, 720},
    {"Label7", "마법공격력 :", 240, 1110, 1215, SheetBox::MagicAttack, 1440, 1080, 2400, 2640, 1080},
    {"Label8", "방어력 :", 240, 1470, 1215, SheetBox::Defence, 1440, 1440, 2400, 2640, 1440},
    {"Label9", "공격률 :", 240, 1830, 1215, SheetBox::AttackRate, 1440, 1800, 2400, 2640, 1800},
    {"Label10", "방어율 :", 240, 2190, 1215, SheetBox::DefenceRate, 1440, 2160, 2400, 2640, 2160},
    {"Label11", "HP :", 240, 2550, 495, SheetBox::Hp, 720, 2520, 1560, 1800, 2520},
    {"Label12", "MP :", 2280, 2550, 495, SheetBox::Mp, 2880, 2520, 3720, 3960, 2520},
    {"Label3", "힘 :", 240, 3150, 495, SheetBox::Strength, 600, 3120, 720, 960, 3480},
    {"Label4", "지능 :", 1560, 3150, 495, SheetBox::Intelligence, 2160, 3120, 2280, 2520, 3480},
    {"Label5", "민첩 :", 3120, 3150, 495, SheetBox::Dexterity, 3720, 3120, 3840, 4080, 3480},
}};

constexpr int kBoxWidth = 735;
constexpr int kBoxHeight = 270;
constexpr int kButtonSide = 255;
constexpr int kLabelHeight = 255;

// The "+" and "-" buttons of a box, as the step buttons name them.
std::pair<std::string_view, std::string_view> buttonsOf(SheetBox box)
{
    std::string_view plus;
    std::string_view minus;
    for (const StepButton &button : kStepButtons) {
        if (button.box == box)
            (button.direction > 0 ? plus : minus) = button.name;
    }
    return {plus, minus};
}

}  // namespace

const WindowTable kCselect2Table{
    .name = "cselect2",
    .caption = "스텟 계산",
    .clientWidth = 4470,
    .clientHeight = 2310,
    .sizable = true,
    .controls = kClassChooserControls,
};

std::string_view statSheetName(CharacterClass c)
{
    return kSheetLooks[indexOf(c)].name;
}

std::unique_ptr<GeneratedTable> statSheetTable(CharacterClass c)
{
    const SheetLook &look = kSheetLooks[indexOf(c)];
    auto table = std::make_unique<GeneratedTable>(std::string(look.name), std::string(look.caption), look.width,
                                                  look.height, look.sizable);
    table->add({.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 4575, 3975}, .text = "입력 사항"});
    const SheetTexts texts = designTexts(c);
    for (const SheetRow &row : kSheetRows) {
        const auto [plus, minus] = buttonsOf(row.box);
        // clang-format off
        table->add({.kind = K::Label, .name = row.label, .parent = "Frame1",
                    .rect = {row.labelLeft, row.labelTop, row.labelWidth, kLabelHeight}, .text = row.caption,
                    .buddy = boxName(row.box)});
        table->add({.kind = K::TextBox, .name = boxName(row.box), .parent = "Frame1",
                    .rect = {row.boxLeft, row.boxTop, kBoxWidth, kBoxHeight},
                    .text = table->keep(texts[indexOf(row.box)])});
        table->add({.kind = K::Button, .name = plus, .parent = "Frame1",
                    .rect = {row.plusLeft, row.buttonTop, kButtonSide, kButtonSide}, .text = "+"});
        table->add({.kind = K::Button, .name = minus, .parent = "Frame1",
                    .rect = {row.minusLeft, row.buttonTop, kButtonSide, kButtonSide}, .text = "-"});
        // clang-format on
    }
    return table;
}

}  // namespace vantor
