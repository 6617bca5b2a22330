// The HP absorb calculator's rules: a percentage of the damage, limited twice.
#include "damage/hp_absorb.h"

#include "common/number_rules.h"

#include <array>
#include <string>

namespace vantor {

namespace {

// No single hit gives back more than this share of the character's HP.
constexpr double kHpShareLimit = 0.05;

// One check a box, in the table's order.
constexpr std::array<BoxCheck, kHpAbsorbBoxCount> kChecks = {{
    {"데미지량은 숫자로만 입력되야 합니다."},
    {"피흡상한은 숫자로만 입력되야 합니다."},
    {"피흡은 숫자로만 입력되야 합니다. (% 제외 입력)"},
    {"케릭레벨은 숫자로만 입력되야 합니다."},
    {"케릭 HP는 숫자로만 입력되야 합니다."},
}};

}  // namespace

Outcome calculateHpAbsorb(std::span<const std::string_view> texts)
{
    std::array<double, kChecks.size()> values{};
    if (auto failure = readBoxes(kChecks, texts, values))
        return *failure;
    const auto [dmg, cap, pct, lvl, hp] = values;

    // Every full ten levels raise the items' cap by one; the cap keeps any fraction it was given.
    const double actualCap = floorNumber(lvl / 10) + cap;
    double absorbed = (pct / 100) * dmg;
    const double uncapped = floorNumber(absorbed);
    // Both limits bite only when strictly exceeded.
    if (absorbed > actualCap)
        absorbed = actualCap;
    if (absorbed > kHpShareLimit * hp)
        absorbed = kHpShareLimit * hp;
    const double perMonster = floorNumber(absorbed);

    return joinResultLines({
        {"실제 피흡 상한 수치 : ", numberToText(actualCap)},
        {"이론 상 피흡량(상한 미적용) : ", numberToText(uncapped)},
        {"", std::string()},
        {"몬스터 1마리 당 실제 피흡량 : ", numberToText(perMonster)},
    });
}

}  // namespace vantor
