// The rotation calculator's messages as players see them, in the order it checks.
#pragma once

#include <array>
#include <string_view>

namespace vantor::rotation_cases {

// Holds the Korean texts with which the rotation calculator refuses a calculation, as compile-time
// string views that need no setup and can be compared directly. The single constants let a test
// name the one message it expects, while the array at the end gathers them all for code that has
// to go through them. Both follow the same order, so a new message belongs at the same place in
// each.
inline constexpr std::string_view kOverdoing = "너무 무리하는거 아냐?";
inline constexpr std::string_view kCastTime = "시전시간은 숫자로만 입력되야 합니다.";
inline constexpr std::string_view kAmplification = "스킬증폭은 숫자로만 입력되야 합니다.";
inline constexpr std::string_view kBonusAttack = "스킬추가공격력은 숫자로만 입력되야 합니다.";
inline constexpr std::string_view kAttack = "공(마공)격력은 숫자로만 입력되야 합니다.";
inline constexpr std::string_view kItemAmp = "아이템 스킬 증폭은 숫자로만 입력되야 합니다.";
inline constexpr std::string_view kWindow = "단위시간은 숫자로만 입력되야 합니다.";
inline constexpr std::string_view kNegativeWindow = "단위시간이 음수로 입력되면 안됩니다.";
inline constexpr std::string_view kNegativeItemAmp = "아이템 스킬 증폭이 음수로 입력되면 안됩니다.";
inline constexpr std::string_view kNegativeAttack = "공(마공)격력이 음수로 입력되면 안됩니다.";
inline constexpr std::string_view kZeroCast = "사용중인 스킬의 쿨타임이 0초가 되면 안됩니다.";
inline constexpr std::string_view kNoSkill = "사용중인 스킬이 없으므로 계산이 불가능합니다.";
inline constexpr std::string_view kOneSkill = "사용스킬이 최소한 2개 이상이어야 합니다.";
inline constexpr std::string_view kNothingFits = "단위시간 안에 사용할 수 있는 스킬이 없습니다.";
inline constexpr std::string_view kTooManyCasts = "스킬 사용 횟수가 너무 많아 계산할 수 없습니다.";
inline constexpr std::string_view kTooLarge = "입력된 값이 너무 커서 계산할 수 없습니다.";

// The element type and the size are deduced from the list; a constant left out here still
// compiles.
inline constexpr std::array kMessages
    = {kOverdoing, kCastTime,       kAmplification,   kBonusAttack,    kAttack,   kItemAmp,
       kWindow,    kNegativeWindow, kNegativeItemAmp, kNegativeAttack, kZeroCast, kNoSkill,
       kOneSkill,  kNothingFits,    kTooManyCasts,    kTooLarge};

}  // namespace vantor::rotation_cases
