// The damage calculators' tables: frames of labelled boxes, a result box and their buttons.
#include "damage/damage_tables.h"

#include "damage/rotation.h"

#include <array>
#include <string>

namespace vantor {

namespace {

using K = ControlKind;

// clang-format off
constexpr std::array kCdamageControls = {
    ControlRow{.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 3135, 2055}, .text = "아이템 관련 입력 사항"},
    ControlRow{.kind = K::Label, .name = "Label1", .parent = "Frame1", .rect = {120, 285, 1575, 255}, .text = "크확 증가 총합 :", .buddy = "Text1"},
    ControlRow{.kind = K::TextBox, .name = "Text1", .parent = "Frame1", .rect = {2040, 240, 855, 270}, .text = "50"},
    ControlRow{.kind = K::Label, .name = "Label2", .parent = "Frame1", .rect = {120, 645, 1575, 255}, .text = "크뎀 증가 총합 :", .buddy = "Text2"},
    ControlRow{.kind = K::TextBox, .name = "Text2", .parent = "Frame1", .rect = {2040, 600, 855, 270}, .text = "120"},
    ControlRow{.kind = K::Label, .name = "Label3", .parent = "Frame1", .rect = {120, 1005, 1935, 255}, .text = "공(마공)격력 총합 :", .buddy = "Text3"},
    ControlRow{.kind = K::TextBox, .name = "Text3", .parent = "Frame1", .rect = {2040, 960, 855, 270}, .text = "900"},
    ControlRow{.kind = K::Label, .name = "Label4", .parent = "Frame1", .rect = {120, 1365, 1575, 255}, .text = "스킬 증폭 총합 :", .buddy = "Text4"},
    ControlRow{.kind = K::TextBox, .name = "Text4", .parent = "Frame1", .rect = {2040, 1320, 855, 270}, .text = "55"},
    ControlRow{.kind = K::Label, .name = "Label6", .parent = "Frame1", .rect = {120, 1725, 1575, 255}, .text = "추가 공격력 총합 :", .buddy = "Text6"},
    ControlRow{.kind = K::TextBox, .name = "Text6", .parent = "Frame1", .rect = {2040, 1680, 855, 270}, .text = "15"},

    ControlRow{.kind = K::Frame, .name = "Frame2", .rect = {120, 2280, 3135, 2055}, .text = "스킬 관련 및 기타 입력 사항"},
    ControlRow{.kind = K::Label, .name = "Label7", .parent = "Frame2", .rect = {120, 285, 1695, 255}, .text = "공(마공)격력 증폭 :", .buddy = "Text7"},
    ControlRow{.kind = K::TextBox, .name = "Text7", .parent = "Frame2", .rect = {2040, 240, 855, 270}, .text = "1.85"},
    ControlRow{.kind = K::Label, .name = "Label8", .parent = "Frame2", .rect = {120, 645, 1695, 255}, .text = "추가 공격력 :", .buddy = "Text8"},
    ControlRow{.kind = K::TextBox, .name = "Text8", .parent = "Frame2", .rect = {2040, 600, 855, 270}, .text = "188.80"},
    ControlRow{.kind = K::Label, .name = "Label9", .parent = "Frame2", .rect = {120, 1005, 1695, 255}, .text = "케릭터 레벨 :", .buddy = "Text9"},
    ControlRow{.kind = K::TextBox, .name = "Text9", .parent = "Frame2", .rect = {2040, 960, 855, 270}, .text = "120"},
    ControlRow{.kind = K::Label, .name = "Label10", .parent = "Frame2", .rect = {120, 1365, 1695, 255}, .text = "몬스터 레벨 :", .buddy = "Text10"},
    ControlRow{.kind = K::TextBox, .name = "Text10", .parent = "Frame2", .rect = {2040, 1320, 855, 270}, .text = "150"},
    ControlRow{.kind = K::Label, .name = "Label11", .parent = "Frame2", .rect = {120, 1725, 1695, 255}, .text = "몬스터 방어 :", .buddy = "Text11"},
    ControlRow{.kind = K::TextBox, .name = "Text11", .parent = "Frame2", .rect = {2040, 1680, 855, 270}, .text = "2000"},

    ControlRow{.kind = K::MultiLineTextBox, .name = "Text5", .rect = {3360, 190, 3255, 2895},
               .accessibleName = "계산 결과"},
    ControlRow{.kind = K::Button, .name = "Command1", .rect = {3960, 3360, 2175, 375}, .text = "계산하기"},
    ControlRow{.kind = K::Button, .name = "Command2", .rect = {3960, 3960, 2175, 375}, .text = "닫기"},
};
// clang-format on

// clang-format off
constexpr std::array kMPenaltyControls = {
    ControlRow{.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 3135, 1335}, .text = "아이템 관련 입력 사항"},
    ControlRow{.kind = K::Label, .name = "Label3", .parent = "Frame1", .rect = {120, 285, 1935, 255}, .text = "공(마공)격력 총합 :", .buddy = "Text3"},
    ControlRow{.kind = K::TextBox, .name = "Text3", .parent = "Frame1", .rect = {2040, 240, 855, 270}, .text = "900"},
    ControlRow{.kind = K::Label, .name = "Label4", .parent = "Frame1", .rect = {120, 645, 1575, 255}, .text = "스킬 증폭 총합 :", .buddy = "Text4"},
    ControlRow{.kind = K::TextBox, .name = "Text4", .parent = "Frame1", .rect = {2040, 600, 855, 270}, .text = "55"},
    ControlRow{.kind = K::Label, .name = "Label6", .parent = "Frame1", .rect = {120, 1005, 1575, 255}, .text = "추가 공격력 총합 :", .buddy = "Text6"},
    ControlRow{.kind = K::TextBox, .name = "Text6", .parent = "Frame1", .rect = {2040, 960, 855, 270}, .text = "15"},

    ControlRow{.kind = K::Frame, .name = "Frame2", .rect = {120, 1560, 3135, 2295}, .text = "스킬 관련 및 기타 입력 사항"},
    ControlRow{.kind = K::Label, .name = "Label7", .parent = "Frame2", .rect = {120, 285, 1695, 255}, .text = "공(마공)격력 증폭 :", .buddy = "Text7"},
    ControlRow{.kind = K::TextBox, .name = "Text7", .parent = "Frame2", .rect = {2040, 240, 855, 270}, .text = "1.85"},
    ControlRow{.kind = K::Label, .name = "Label8", .parent = "Frame2", .rect = {120, 645, 1695, 255}, .text = "추가 공격력 :", .buddy = "Text8"},
    ControlRow{.kind = K::TextBox, .name = "Text8", .parent = "Frame2", .rect = {2040, 600, 855, 270}, .text = "188.80"},
    ControlRow{.kind = K::Label, .name = "Label9", .parent = "Frame2", .rect = {120, 1005, 1695, 255}, .text = "케릭터 레벨 :", .buddy = "Text9"},
    ControlRow{.kind = K::TextBox, .name = "Text9", .parent = "Frame2", .rect = {2040, 960, 855, 270}, .text = "120"},
    ControlRow{.kind = K::Label, .name = "Label10", .parent = "Frame2", .rect = {120, 1365, 1695, 255}, .text = "몬스터 레벨 :", .buddy = "Text10"},
    ControlRow{.kind = K::TextBox, .name = "Text10", .parent = "Frame2", .rect = {2040, 1320, 855, 270}, .text = "150"},
    // One empty row apart from the levels.
    ControlRow{.kind = K::Label, .name = "Label1", .parent = "Frame2", .rect = {120, 1965, 1695, 255}, .text = "평타 데미지 :", .buddy = "Text1"},
    ControlRow{.kind = K::TextBox, .name = "Text1", .parent = "Frame2", .rect = {2040, 1920, 855, 270}, .text = "1500"},

    ControlRow{.kind = K::MultiLineTextBox, .name = "Text2", .rect = {3360, 200, 3375, 3015}, .accessibleName = "계산 결과"},
    ControlRow{.kind = K::Button, .name = "Command1", .rect = {3480, 3360, 1335, 495}, .text = "계산하기"},
    ControlRow{.kind = K::Button, .name = "Command2", .rect = {5280, 3360, 1335, 495}, .text = "닫기"},
};
// clang-format on

// clang-format off
constexpr std::array kAbsorbControls = {
    ControlRow{.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 2415, 2175}, .text = "기본 입력 사항"},
    ControlRow{.kind = K::Label, .name = "Label1", .parent = "Frame1", .rect = {120, 285, 975, 255}, .text = "데미지량 :", .buddy = "Text1"},
    ControlRow{.kind = K::TextBox, .name = "Text1", .parent = "Frame1", .rect = {1080, 240, 855, 270}, .text = "1000"},
    ControlRow{.kind = K::Label, .name = "Label2", .parent = "Frame1", .rect = {120, 645, 975, 255}, .text = "피흡상한 :", .buddy = "Text2"},
    ControlRow{.kind = K::TextBox, .name = "Text2", .parent = "Frame1", .rect = {1080, 600, 855, 270}, .text = "100"},
    ControlRow{.kind = K::Label, .name = "Label3", .parent = "Frame1", .rect = {120, 1005, 975, 255}, .text = "피흡(%) :", .buddy = "Text3"},
    ControlRow{.kind = K::TextBox, .name = "Text3", .parent = "Frame1", .rect = {1080, 960, 855, 270}, .text = "5"},
    ControlRow{.kind = K::Label, .name = "Label4", .parent = "Frame1", .rect = {120, 1365, 975, 255}, .text = "케릭레벨 :", .buddy = "Text4"},
    ControlRow{.kind = K::TextBox, .name = "Text4", .parent = "Frame1", .rect = {1080, 1320, 855, 270}, .text = "100"},
    ControlRow{.kind = K::Label, .name = "Label5", .parent = "Frame1", .rect = {120, 1725, 975, 255}, .text = "케릭 HP :", .buddy = "Text6"},
    ControlRow{.kind = K::TextBox, .name = "Text6", .parent = "Frame1", .rect = {1080, 1680, 855, 270}, .text = "3000"},

    ControlRow{.kind = K::MultiLineTextBox, .name = "Text5", .rect = {2640, 240, 3135, 2055}, .accessibleName = "계산 결과"},
    ControlRow{.kind = K::Button, .name = "Command1", .rect = {720, 2520, 1815, 375}, .text = "계산하기"},
    ControlRow{.kind = K::Button, .name = "Command2", .rect = {3600, 2520, 1815, 375}, .text = "닫기"},
};
// clang-format on

// The rotation calculator's skill slots: two rows of six, each a check box over three labelled
// boxes, the lower row 1680 twips under the upper.
constexpr std::array kSlotColumnLefts = {120, 2160, 4320, 6480, 8640, 10920};
// The lowest boxes of the second row start at 1440 + 1680 = 3120 and end at 3390, inside Frame1's
// height of 3735.
constexpr int kSlotRowStep = 1680;
// Measured from the top of Frame1 for the upper row; combocalcTable() adds the row's own offset.
constexpr int kSlotCheckBoxTop = 360;
// The labels are 855 wide, which leaves 105 before the box. A box ends 960 + 615 = 1575 from its
// slot's left, so the last column reaches 10920 + 1575 = 12495 of Frame1's 12615.
constexpr int kSlotBoxOffset = 960;  // from the check box's left to its boxes' left
constexpr int kSlotLabelDrop = 45;   // a label stands this much lower than its box

// One labelled box of a slot. The same three entries serve all the slots, so they hold only what
// does not depend on the slot's number.
struct SlotField {
    const char *array;  // the box's control array
    const char *label;
    // The box's top in the upper row, measured from Frame1; the lower row adds kSlotRowStep.
    int top;
};
// The order is shared with the defaults array in combocalcTable(), which is matched by index, so a
// change here must be made there too. The label numbers also count on three fields to a slot. The
// doubled braces are needed because std::array wraps a plain array whose elements are braced
// themselves.
constexpr std::array<SlotField, 3> kSlotFields = {{
    {"cool", "시전시간 :", 720},
    {"enhance", "스킬증폭 :", 1080},
    {"adddam", "스킬추공 :", 1440},
}};

}  // namespace

// A CalculatorWindow built from this table passes its one-line boxes on in row order: Text1 to
// Text4, then Text6 to Text11. Moving a TextBox row would therefore change which text the
// calculation gets at each position. Text5 is a multi-line box and is not among them.
const WindowTable kCdamageTable{
    .name = "cdamage",
    .caption = "데미지 계산",
    .clientWidth = 6765,
    .clientHeight = 4470,
    .controls = kCdamageControls,
};

// Text1 stands last among the input rows, after Text10, and Text2 is the result box, so the names
// do not give the input order. The client size leaves 135 beside the result box (3360 + 3375 =
// 6735) and 120 under Frame2 (1560 + 2295 = 3855).
const WindowTable kMPenaltyTable{
    .name = "m_penalty",
    .caption = "패널티 계산",
    .clientWidth = 6870,
    .clientHeight = 3975,
    .controls = kMPenaltyControls,
};

// AbsorbWindow looks its boxes up by name: Text1 to Text4 and Text6 are inputs, Text5 is the
// result. The label of Text6 is Label5, so label and box numbers part there.
const WindowTable kAbsorbTable{
    .name = "absorb",
    .caption = "피흡량 계산",
    .clientWidth = 5895,
    .clientHeight = 3015,
    .controls = kAbsorbControls,
};

// Adds the slots' rows in a loop, then the fixed rows below them. The returned object owns the
// rows and the computed strings, so it must outlive any WindowTable taken from it; HeldTable keeps
// the two together. Finish adding rows before calling table(), since the table's span points into
// the row storage, which may move as it grows.
std::unique_ptr<GeneratedTable> combocalcTable()
{
    auto table = std::make_unique<GeneratedTable>(std::string(kCombocalcName), "누적 데미지 계산", 12825, 5640);
    auto add = [&table](const ControlRow &control) { table->add(control); };
    // A row holds only views, so a computed string must go through keep() or it would be gone at
    // the end of the statement. Literals can be used directly.
    auto indexed = [&table](const char *array, std::size_t index) {
        return table->keep(std::string(array) + "(" + std::to_string(index) + ")");
    };

    add({.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 12615, 3735}, .text = "스킬 정보 입력사항"});
    // Slot 7, counted from 0, falls in column 7 % 6 = 1 with left 2160, and in row 7 / 6 = 1 with
    // rowTop 1680. Its check box has top 2040, its boxes have tops 2400, 2760 and 3120, and its
    // labels are Label22 to Label24.
    for (std::size_t slot = 0; slot < kSkillSlotCount; ++slot) {
        const int left = kSlotColumnLefts[slot % kSlotColumnLefts.size()];
        // The whole-number division has to come before the multiplication: for slot 7 it gives 1 *
        // 1680 = 1680, whereas 7 * 1680 / 6 would give 1960 and break the row.
        const int rowTop = static_cast<int>(slot / kSlotColumnLefts.size()) * kSlotRowStep;
        // The check box comes before its slot's boxes, so Tab goes through one slot completely
        // before the next. As checked is not set, every slot starts unticked.
        add({.kind = K::CheckBox,
             .name = indexed("sk", slot),
             .parent = "Frame1",
             .rect = {left, rowTop + kSlotCheckBoxTop, 1095, 255},
             .text = table->keep(std::string(kSkillSlots[slot].key) + "번 스킬")});
        // Same order as kSlotFields. The array lasts for one round only, but the rows copy its
        // views, which refer to the slot data and not to the array.
        const std::array<std::string_view, 3> defaults
            = {kSkillSlots[slot].castTime, kSkillSlots[slot].amplification, kSkillSlots[slot].bonusAttack};
        for (std::size_t field = 0; field < kSlotFields.size(); ++field) {
            const int top = rowTop + kSlotFields[field].top;
            // One kept string serves as the label's buddy and as the box's name, so the two cannot
            // differ.
            const std::string_view box = indexed(kSlotFields[field].array, slot);
            // Label1 to Label36, three to a slot.
            add({.kind = K::Label,
                 .name = table->keep("Label" + std::to_string(3 * slot + field + 1)),
                 .parent = "Frame1",
                 .rect = {left, top + kSlotLabelDrop, 855, 255},
                 .text = kSlotFields[field].label,
                 .buddy = box});
            // For slot 7 and field 2 the box stands at left 2160 + 960 = 3120 and top 1680 + 1440
            // = 3120.
            add({.kind = K::TextBox,
                 .name = box,
                 .parent = "Frame1",
                 .rect = {left + kSlotBoxOffset, top, 615, 270},
                 .text = defaults[field]});
        }
    }

    // clang-format off
    add({.kind = K::Frame, .name = "Frame3", .rect = {120, 3960, 3135, 1575}, .text = "기본 입력 사항"});
    // The generated labels end at 3 * 11 + 2 + 1 = 36, so Label37, Label43 and Label44 do not
    // clash with them. Names in a table must be unique.
    add({.kind = K::Label, .name = "Label44", .parent = "Frame3", .rect = {120, 285, 1935, 255}, .text = "공(마공)격력 :", .buddy = "Text44"});
    add({.kind = K::TextBox, .name = "Text44", .parent = "Frame3", .rect = {2040, 240, 855, 270}, .text = "900"});
    add({.kind = K::Label, .name = "Label43", .parent = "Frame3", .rect = {120, 645, 1935, 255}, .text = "아이템 스킬 증폭 (%) :", .buddy = "Text43"});
    add({.kind = K::TextBox, .name = "Text43", .parent = "Frame3", .rect = {2040, 600, 855, 270}, .text = "55"});
    add({.kind = K::Label, .name = "Label37", .parent = "Frame3", .rect = {120, 1005, 1695, 255}, .text = "단위시간 (초단위) :", .buddy = "Text37"});
    // CombocalcWindow finds this box and the two above by these exact names, so a renamed row
    // needs the same change in its constructor.
    add({.kind = K::TextBox, .name = "Text37", .parent = "Frame3", .rect = {2040, 960, 855, 270}, .text = "30"});

    // Starts empty, as no text is given. It shares its top and height with Frame3, so both end at
    // 5535, 105 above the bottom of the client area.
    add({.kind = K::MultiLineTextBox, .name = "text1", .rect = {3360, 3960, 7455, 1575}, .verticalScrollBar = true,
         .accessibleName = "계산 결과"});
    // The button rows follow the wanted tab order and not their numbers: Command1, Command3,
    // Command4, Command5, Command2.
    add({.kind = K::Button, .name = "Command1", .rect = {11040, 3960, 1575, 375}, .text = "계산하기"});
    add({.kind = K::Button, .name = "Command3", .rect = {11040, 4440, 1575, 375}, .text = "닫기"});
    // CombocalcWindow connects this button to tickAll(true) and Command5 to tickAll(false). They
    // have no caption, so the accessible name is what a screen reader announces.
    add({.kind = K::PictureButton, .name = "Command4", .rect = {11040, 5040, 375, 375}, .picture = Picture::TickedBox,
         .accessibleName = "모두 선택"});
    add({.kind = K::PictureButton, .name = "Command5", .rect = {11640, 5040, 375, 375}, .picture = Picture::EmptyBox,
         .accessibleName = "모두 해제"});
    // Here Command2 sets the slots' values to 0 and Command3 closes the window, while in the other
    // tables of this file Command2 is the close button. The three small buttons stand 600 apart,
    // and this last one ends at 12240 + 375 = 12615, level with the right edge of the wide
    // buttons.
    add({.kind = K::Button, .name = "Command2", .rect = {12240, 5040, 375, 375}, .text = "0"});
    // clang-format on
    return table;
}

}  // namespace vantor
