// The skill damage calculator's ten boxes as players see them: default texts and their messages.
#pragma once

#include "common/tests/core_test_support.h"

#include <array>
#include <string_view>

namespace vantor::cdamage_cases {

// In the order the calculator checks them; the first bad box is the only one reported.
inline constexpr std::array<testing::InputBox, 10> kBoxes = {{
    {"Text1", "50", "아이템 관련 입력 사항 중 크확 증가 총합은 숫자로만 입력되야 합니다.(% 기호 제외)"},
    {"Text2", "120", "아이템 관련 입력 사항 중 크뎀 증가 총합은 숫자로만 입력되야 합니다.(% 기호 제외)"},
    {"Text3", "900", "아이템 관련 입력 사항 중 공(마공)격력 총합은 숫자로만 입력되야 합니다."},
    {"Text4", "55", "아이템 관련 입력 사항 중 스킬 증폭 총합은 숫자로만 입력되야 합니다. (% 기호 제외)"},
    {"Text6", "15", "아이템 관련 입력 사항 중 추가 공격력 총합은 숫자로만 입력되야 합니다."},
    {"Text7", "1.85", "스킬 관련 및 기타 입력 사항 중 공(마공)격력 증폭은 숫자로만 입력되야 합니다."},
    {"Text8", "188.80", "스킬 관련 및 기타 입력 사항 중 추가 공격력은 숫자로만 입력되야 합니다."},
    {"Text9", "120", "스킬 관련 및 기타 입력 사항 중 케릭터 레벨은 숫자로만 입력되야 합니다."},
    {"Text10", "150", "스킬 관련 및 기타 입력 사항 중 몬스터 레벨은 숫자로만 입력되야 합니다."},
    {"Text11", "2000", "스킬 관련 및 기타 입력 사항 중 몬스터 방어는 숫자로만 입력되야 합니다."},
}};

inline constexpr std::string_view kNumericFault = "입력된 값이 너무 커서 계산할 수 없습니다.";

// What the calculator shows for its default boxes.
inline constexpr std::string_view kDefaultResult =
    "스킬 데미지 : 2,349\r\n"
    "패널티 : 2029\r\n"
    "일반 데미지 : 335\r\n"
    "크리티컬 적용 데미지 : 719\r\n"
    "평균데미지 : 527\r\n"
    "크확적용누적평균데미지 : 527";

}  // namespace vantor::cdamage_cases
