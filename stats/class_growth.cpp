// Each class's growth as the game gives it: whole fractions, stored as the nearest doubles.
#include "stats/class_growth.h"

namespace vantor {

namespace {

constexpr std::nullopt_t none = std::nullopt;

// A fraction as the game states it, computed in double precision.
constexpr double q(double numerator, double denominator)
{
    return numerator / denominator;
}

using Row = std::array<std::optional<double>, kCombatStatCount>;

//                           attack     magicAttack defence    attackRate defenceRate
// clang-format off
constexpr std::array<ClassGrowth, 6> kGrowth = {{
    {3, 1, {Row{q(3, 10), q(1, 10), q(1, 7), q(2, 5), q(1, 5)},      // 워리어: 힘
            Row{none, q(3, 10), none, q(2, 5), q(1, 10)},            // 지능
            Row{q(1, 5), q(1, 10), q(1, 7), q(7, 4), 1}}},           // 민첩
    {3, 1, {Row{q(1, 4), q(1, 10), q(1, 6), 2, q(6, 5)},             // 블레이더: 힘
            Row{none, q(1, 3), none, q(2, 5), q(1, 10)},             // 지능
            Row{q(1, 4), q(1, 10), q(1, 6), 2, q(6, 5)}}},           // 민첩, the same as 힘
    {2, 2, {Row{q(1, 5), none, q(1, 8), 4, q(1, 7)},                 // 위저드: 힘, 4 whole points of attack rate
            Row{q(1, 10), q(1, 3), q(1, 14), q(2, 5), q(2, 5)},      // 지능
            Row{q(1, 10), q(1, 10), q(1, 8), q(7, 4), 1}}},          // 민첩
    {2, 2, {Row{q(1, 5), none, q(1, 8), q(2, 5), q(1, 10)},          // 포스 아처: 힘
            Row{q(1, 10), q(1, 3), q(1, 14), q(2, 5), q(2, 13)},     // 지능
            Row{q(1, 7), q(1, 6), q(1, 8), q(7, 4), 1}}},            // 민첩
    {2.5, 1.5, {Row{q(1, 4), q(1, 20), q(1, 4), q(2, 5), q(1, 5)},   // 포스 실더: 힘
                Row{q(1, 10), q(2, 7), q(1, 9), q(2, 5), q(1, 10)},  // 지능
                Row{q(1, 5), q(1, 4), q(2, 11), q(4, 7), 1}}},       // 민첩
    {2.5, 1.5, {Row{q(3, 13), q(1, 10), q(1, 8), q(2, 5), q(1, 10)}, // 포스 블레이더: 힘
                Row{q(1, 10), q(3, 10), q(1, 10), q(2, 5), q(1, 10)},// 지능
                Row{q(3, 13), q(1, 4), q(1, 8), q(7, 4), 1}}},       // 민첩
}};
// clang-format on

}  // namespace

const ClassGrowth &growthFor(CharacterClass c)
{
    return kGrowth[indexOf(c)];
}

}  // namespace vantor
