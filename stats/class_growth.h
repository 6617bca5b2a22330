// The six classes and how each one's stats grow with level and with attribute points.
#pragma once

#include "common/character_class.h"

#include <array>
#include <cstddef>
#include <optional>

namespace vantor::stats {

enum class Attribute {
    Strength,      // 힘
    Intelligence,  // 지능
    Dexterity,     // 민첩
};
inline constexpr std::array kAllAttributes = {Attribute::Strength, Attribute::Intelligence, Attribute::Dexterity};

// The first five are the combat stats that attributes act on; their order is also the order
// in which a sheet rewrites their boxes.
enum class DerivedStat {
    Attack,       // 공격력
    MagicAttack,  // 마법공격력
    Defence,      // 방어력
    AttackRate,   // 공격률
    DefenceRate,  // 방어율
    Hp,
    Mp,
};
inline constexpr std::size_t kDerivedStatCount = 7;
inline constexpr std::size_t kCombatStatCount = 5;
inline constexpr std::array kCombatStats = {DerivedStat::Attack, DerivedStat::MagicAttack, DerivedStat::Defence,
                                            DerivedStat::AttackRate, DerivedStat::DefenceRate};

constexpr std::size_t indexOf(Attribute a)
{
    return static_cast<std::size_t>(a);
}
constexpr std::size_t indexOf(DerivedStat s)
{
    return static_cast<std::size_t>(s);
}

struct ClassGrowth {
    double hpPerLevel = 0;
    double mpPerLevel = 0;
    // What one point of an attribute adds to a combat stat, by attribute and combat stat. An
    // absent pair leaves that stat and its box alone; a present pair of any value rewrites it.
    std::array<std::array<std::optional<double>, kCombatStatCount>, 3> coefficient{};

    std::optional<double> coefficientOf(Attribute a, DerivedStat s) const
    {
        return indexOf(s) < kCombatStatCount ? coefficient[indexOf(a)][indexOf(s)] : std::nullopt;
    }
};

const ClassGrowth &growthFor(CharacterClass c);

}  // namespace vantor::stats
