// The skill damage calculator's window: two frames of five labelled boxes and the result box.
#include "damage/damage_forms.h"

#include <array>

namespace vantor {

namespace {

using K = ControlKind;

// Places inside a frame count from that frame's corner: the first box of either frame has top 240,
// although Frame2 itself starts at 2280. Box tops go up in steps of 360 (240, 600, 960, 1320,
// 1680), so the fifth box ends at 1950, inside the frame's height of 2055. A label stands 45 below
// the top of its box and names it as buddy. Each frame comes before the rows that name it as
// parent. The numbering skips Label5, and Text5 is the result box, so the inputs run from Text4 to
// Text6. The array's size is deduced, so a new row needs no count.
constexpr std::array kCdamageControls = {
    ControlSpec{.kind = K::Frame, .name = "Frame1", .rect = {120, 120, 3135, 2055}, .text = "아이템 관련 입력 사항"},
    ControlSpec{.kind = K::Label, .name = "Label1", .parent = "Frame1", .rect = {120, 285, 1575, 255}, .text = "크확 증가 총합 :", .buddy = "Text1"},
    ControlSpec{.kind = K::TextBox, .name = "Text1", .parent = "Frame1", .rect = {2040, 240, 855, 270}, .text = "50"},
    ControlSpec{.kind = K::Label, .name = "Label2", .parent = "Frame1", .rect = {120, 645, 1575, 255}, .text = "크뎀 증가 총합 :", .buddy = "Text2"},
    ControlSpec{.kind = K::TextBox, .name = "Text2", .parent = "Frame1", .rect = {2040, 600, 855, 270}, .text = "120"},
    ControlSpec{.kind = K::Label, .name = "Label3", .parent = "Frame1", .rect = {120, 1005, 1935, 255}, .text = "공(마공)격력 총합 :", .buddy = "Text3"},
    ControlSpec{.kind = K::TextBox, .name = "Text3", .parent = "Frame1", .rect = {2040, 960, 855, 270}, .text = "900"},
    ControlSpec{.kind = K::Label, .name = "Label4", .parent = "Frame1", .rect = {120, 1365, 1575, 255}, .text = "스킬 증폭 총합 :", .buddy = "Text4"},
    ControlSpec{.kind = K::TextBox, .name = "Text4", .parent = "Frame1", .rect = {2040, 1320, 855, 270}, .text = "55"},
    ControlSpec{.kind = K::Label, .name = "Label6", .parent = "Frame1", .rect = {120, 1725, 1575, 255}, .text = "추가 공격력 총합 :", .buddy = "Text6"},
    ControlSpec{.kind = K::TextBox, .name = "Text6", .parent = "Frame1", .rect = {2040, 1680, 855, 270}, .text = "15"},

    ControlSpec{.kind = K::Frame, .name = "Frame2", .rect = {120, 2280, 3135, 2055}, .text = "스킬 관련 및 기타 입력 사항"},
    ControlSpec{.kind = K::Label, .name = "Label7", .parent = "Frame2", .rect = {120, 285, 1695, 255}, .text = "공(마공)격력 증폭 :", .buddy = "Text7"},
    ControlSpec{.kind = K::TextBox, .name = "Text7", .parent = "Frame2", .rect = {2040, 240, 855, 270}, .text = "1.85"},
    ControlSpec{.kind = K::Label, .name = "Label8", .parent = "Frame2", .rect = {120, 645, 1695, 255}, .text = "추가 공격력 :", .buddy = "Text8"},
    ControlSpec{.kind = K::TextBox, .name = "Text8", .parent = "Frame2", .rect = {2040, 600, 855, 270}, .text = "188.80"},
    ControlSpec{.kind = K::Label, .name = "Label9", .parent = "Frame2", .rect = {120, 1005, 1695, 255}, .text = "케릭터 레벨 :", .buddy = "Text9"},
    ControlSpec{.kind = K::TextBox, .name = "Text9", .parent = "Frame2", .rect = {2040, 960, 855, 270}, .text = "120"},
    ControlSpec{.kind = K::Label, .name = "Label10", .parent = "Frame2", .rect = {120, 1365, 1695, 255}, .text = "몬스터 레벨 :", .buddy = "Text10"},
    ControlSpec{.kind = K::TextBox, .name = "Text10", .parent = "Frame2", .rect = {2040, 1320, 855, 270}, .text = "150"},
    ControlSpec{.kind = K::Label, .name = "Label11", .parent = "Frame2", .rect = {120, 1725, 1695, 255}, .text = "몬스터 방어 :", .buddy = "Text11"},
    ControlSpec{.kind = K::TextBox, .name = "Text11", .parent = "Frame2", .rect = {2040, 1680, 855, 270}, .text = "2000"},

    ControlSpec{.kind = K::MultiLineTextBox, .name = "Text5", .rect = {3360, 190, 3255, 2895},
                .accessibleName = "계산 결과"},
    ControlSpec{.kind = K::Button, .name = "Command1", .rect = {3960, 3360, 2175, 375}, .text = "계산하기"},
    ControlSpec{.kind = K::Button, .name = "Command2", .rect = {3960, 3960, 2175, 375}, .text = "닫기"},
};

}  // namespace

// The controls refer to the constant array above, which lasts as long as the program. The client
// size follows from the outermost controls: the result box ends at 3360 + 3255 = 6615, 150 short
// of the width, and Frame2 ends at 2280 + 2055 = 4335, 135 short of the height. A control that is
// moved or enlarged beyond these edges needs a larger client size here too.
const FormSpec kCdamageForm{
    .name = "cdamage",
    .caption = "데미지 계산",
    .clientWidth = 6765,
    .clientHeight = 4470,
    .controls = kCdamageControls,
};

}  // namespace vantor
