// The level penalty calculator's eight boxes as players see them: default texts and messages.
#pragma once

#include "common/tests/core_test_support.h"

#include <array>
#include <string_view>

namespace vantor::level_penalty_cases {

// In the order the calculator checks them; the first bad box is the only one reported.
inline constexpr std::array<testing::InputBox, 8> kBoxes = {{
    {"Text3", "900", "아이템 관련 입력 사항 중 공(마공)격력 총합은 숫자로만 입력되야 합니다."},
    {"Text4", "55", "아이템 관련 입력 사항 중 스킬 증폭 총합은 숫자로만 입력되야 합니다.(% 기호 제외)"},
    {"Text6", "15", "아이템 관련 입력 사항 중 추가 공격력 총합은 숫자로만 입력되야 합니다."},
    {"Text7", "1.85", "스킬 관련 입력 사항 중 공(마공)격력 증폭은 숫자로만 입력되야 합니다."},
    {"Text8", "188.80", "스킬 관련 입력 사항 중 추가 공격력은 숫자로만 입력되야 합니다."},
    {"Text9", "120", "기타 입력 사항 중 케릭터 레벨은 숫자로만 입력되야 합니다."},
    {"Text10", "150", "기타 입력 사항 중 몬스터 레벨은 숫자로만 입력되야 합니다."},
    {"Text1", "1500", "기타 입력 사항 중 평타 데미지는 숫자로만 입력되야 합니다."},
}};

inline constexpr std::string_view kArticle = "https://blog.example.org/maker/monster-levels";

// What the calculator shows for its default boxes, with kArticle as the article's address.
inline constexpr std::string_view kDefaultResult =
    "패널티 : 863.80\r\n"
    "해당 몹의 방어력 : 834.80\r\n"
    "\r\n"
    "몬스터 레벨을 모르시면\r\n"
    "https://blog.example.org/maker/monster-levels\r\n"
    "에서 확인하시기 바랍니다.";

}  // namespace vantor::level_penalty_cases
