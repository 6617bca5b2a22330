// The level penalty calculator's rules: the skill damage equations solved for the defence.
#include "damage/level_penalty.h"

#include "common/number_rules.h"
#include "damage/skill_damage.h"

#include <array>
#include <string>

namespace vantor {

namespace {

// One check a box, in the table's order. A negative value (or no damage at all for the hit) is
// reported as if it were no number.
// clang-format off
constexpr std::array<BoxCheck, kLevelPenaltyBoxCount> kChecks = {{
    {"아이템 관련 입력 사항 중 공(마공)격력 총합은 숫자로만 입력되야 합니다.", FieldRule::NotNumericOrNegative},
    {"아이템 관련 입력 사항 중 스킬 증폭 총합은 숫자로만 입력되야 합니다.(% 기호 제외)", FieldRule::NotNumericOrNegative},
    {"아이템 관련 입력 사항 중 추가 공격력 총합은 숫자로만 입력되야 합니다.", FieldRule::NotNumericOrNegative},
    {"스킬 관련 입력 사항 중 공(마공)격력 증폭은 숫자로만 입력되야 합니다.", FieldRule::NotNumericOrNegative},
    {"스킬 관련 입력 사항 중 추가 공격력은 숫자로만 입력되야 합니다.", FieldRule::NotNumericOrNegative},
    {"기타 입력 사항 중 케릭터 레벨은 숫자로만 입력되야 합니다.", FieldRule::NotNumericOrNegative},
    {"기타 입력 사항 중 몬스터 레벨은 숫자로만 입력되야 합니다.", FieldRule::NotNumericOrNegative},
    {"기타 입력 사항 중 평타 데미지는 숫자로만 입력되야 합니다.", FieldRule::NotNumericOrNotPositive},
}};
// clang-format on

}  // namespace

Outcome calculateLevelPenalty(std::span<const std::string_view> texts, std::string_view monsterLevelArticleAddress)
{
    std::array<double, kChecks.size()> values{};
    if (auto failure = readBoxes(kChecks, texts, values))
        return *failure;
    const auto [atk, amp, add, samp, sadd, clvl, mlvl, hit] = values;

    // A normal hit lands as (skill damage − penalty) + item bonus attack, and the penalty is the
    // defence shifted by the level difference; both solved backwards here.
    const double s = skillDamage(atk, samp, amp, sadd);
    const double p = (add + s) - hit;
    const double d = p + (clvl - mlvl + 1);

    return joinResultLines({
        {"패널티 : ", formatNumber(p, Pattern::TwoDecimals)},
        {"해당 몹의 방어력 : ", formatNumber(d, Pattern::TwoDecimals)},
        {"", std::string()},
        {"몬스터 레벨을 모르시면", std::string()},
        {monsterLevelArticleAddress, std::string()},
        {"에서 확인하시기 바랍니다.", std::string()},
    });
}

}  // namespace vantor
