// What a rotation of up to twelve hotkey skills deals within a time window, cast by cast.
#pragma once

#include "common/outcome.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantor {

inline constexpr std::size_t kSkillSlotCount = 12;

// A rotation is refused, before anything is shown, when it would take more casts than this.
inline constexpr std::int32_t kRotationCastCap = 10'000'000;

// A slot of the skill bar as the calculator first shows it: its hotkey and its skill's texts.
struct SkillSlotDefaults {
    std::string_view key;  // the hotkey: 1 to 9, then 0, - and =
    std::string_view castTime;
    std::string_view amplification;
    std::string_view bonusAttack;
};

inline constexpr std::array<SkillSlotDefaults, kSkillSlotCount> kSkillSlots = {{
    {"1", "2.0", "1.85", "119.20"},
    {"2", "1.8", "1.85", "85.90"},
    {"3", "1.8", "1.75", "114.70"},
    {"4", "1.8", "1.75", "101.80"},
    {"5", "1.8", "1.65", "131.90"},
    {"6", "3.6", "1.35", "173.10"},
    {"7", "1.8", "1.75", "85.90"},
    {"8", "2.0", "1.75", "114.70"},
    {"9", "2.0", "1.95", "128.30"},
    {"0", "2.0", "1.85", "154.70"},
    {"-", "2.0", "1.85", "146.50"},
    {"=", "3.6", "1.35", "173.10"},
}};

// One slot as the player left it: whether it takes part, and its three texts.
struct SkillSlotTexts {
    bool ticked = false;
    std::string_view castTime;       // seconds
    std::string_view amplification;  // a factor: 1.85 stands for 185 %
    std::string_view bonusAttack;
};

struct RotationTexts {
    std::array<SkillSlotTexts, kSkillSlotCount> skillSlots;  // not "slots", a macro in Qt code
    std::string_view attack;                                 // Text44
    std::string_view itemAmp;                                // Text43, percent
    std::string_view timeWindow;                             // Text37, seconds
};

// Casts the ticked skills in slot order, round and round, until the next cast would end after
// the window; gives the total and per-second damage, the time taken, the casts of each skill
// and the damage of one cast of each. Or the one message that refuses the rotation. The fields
// of unticked slots are never looked at.
Outcome simulateRotation(const RotationTexts &texts);

}  // namespace vantor
