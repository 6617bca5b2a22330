// The skill damage calculator's rules, in the game's own order of operations.
#include "damage/skill_damage.h"

#include "common/number_rules.h"

#include <array>

namespace vantor {

double skillDamage(double attack, double skillAmplification, double itemAmplificationPercent, double skillBonusAttack)
{
    return (itemAmplificationPercent / 100 + skillAmplification) * attack + skillBonusAttack;
}

namespace {

// One check a box, in the table's order.
constexpr std::array<BoxCheck, kSkillDamageBoxCount> kChecks = {{
    {"아이템 관련 입력 사항 중 크확 증가 총합은 숫자로만 입력되야 합니다.(% 기호 제외)"},
    {"아이템 관련 입력 사항 중 크뎀 증가 총합은 숫자로만 입력되야 합니다.(% 기호 제외)"},
    {"아이템 관련 입력 사항 중 공(마공)격력 총합은 숫자로만 입력되야 합니다."},
    {"아이템 관련 입력 사항 중 스킬 증폭 총합은 숫자로만 입력되야 합니다. (% 기호 제외)"},
    {"아이템 관련 입력 사항 중 추가 공격력 총합은 숫자로만 입력되야 합니다."},
    {"스킬 관련 및 기타 입력 사항 중 공(마공)격력 증폭은 숫자로만 입력되야 합니다."},
    {"스킬 관련 및 기타 입력 사항 중 추가 공격력은 숫자로만 입력되야 합니다."},
    {"스킬 관련 및 기타 입력 사항 중 케릭터 레벨은 숫자로만 입력되야 합니다."},
    {"스킬 관련 및 기타 입력 사항 중 몬스터 레벨은 숫자로만 입력되야 합니다."},
    {"스킬 관련 및 기타 입력 사항 중 몬스터 방어는 숫자로만 입력되야 합니다."},
}};

}  // namespace

Outcome calculateSkillDamage(std::span<const std::string_view> texts)
{
    std::array<double, kChecks.size()> values{};
    if (auto failure = readBoxes(kChecks, texts, values))
        return *failure;
    const auto [cr, cd, atk, amp, add, samp, sadd, clvl, mlvl, def] = values;

    const double s = skillDamage(atk, samp, amp, sadd);
    // Each level the monster stands above the character adds one to its defence.
    const double p = def - (clvl - mlvl + 1);
    // The item bonus attack lands after the defence and is not multiplied by a critical.
    const double n = (s - p) + add;
    const double c = (cd / 100 + 1) * (s - p) + add;
    const double a = (c + n) / 2;
    const double e = (cr / 100) * c + (1 - cr / 100) * n;

    return joinResultLines({
        {"스킬 데미지 : ", formatNumber(s, Pattern::Grouped)},
        {"패널티 : ", numberToText(p)},
        {"일반 데미지 : ", formatNumber(n, Pattern::Grouped)},
        {"크리티컬 적용 데미지 : ", formatNumber(c, Pattern::Grouped)},
        {"평균데미지 : ", formatNumber(a, Pattern::Grouped)},
        {"크확적용누적평균데미지 : ", formatNumber(e, Pattern::Grouped)},
    });
}

}  // namespace vantor
