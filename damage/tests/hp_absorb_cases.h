// The HP absorb calculator's five boxes as players see them: default texts and messages.
#pragma once

#include "common/tests/core_test_support.h"

#include <array>
#include <string_view>

namespace vantor::hp_absorb_cases {

// In the order the calculator checks them; the first bad box is the only one reported.
inline constexpr std::array<testing::InputBox, 5> kBoxes = {{
    {"Text1", "1000", "데미지량은 숫자로만 입력되야 합니다."},
    {"Text2", "100", "피흡상한은 숫자로만 입력되야 합니다."},
    {"Text3", "5", "피흡은 숫자로만 입력되야 합니다. (% 제외 입력)"},
    {"Text4", "100", "케릭레벨은 숫자로만 입력되야 합니다."},
    {"Text6", "3000", "케릭 HP는 숫자로만 입력되야 합니다."},
}};

// What the calculator shows for its default boxes.
inline constexpr std::string_view kDefaultResult =
    "실제 피흡 상한 수치 : 110\r\n"
    "이론 상 피흡량(상한 미적용) : 50\r\n"
    "\r\n"
    "몬스터 1마리 당 실제 피흡량 : 50";

}  // namespace vantor::hp_absorb_cases
