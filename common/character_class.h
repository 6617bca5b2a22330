// The six character classes of the game, numbered as the game numbers them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vantor {

// A chooser's option op(i) stands for class i + 1; so do the sheets skillcalc1 and statcalc1
// for class 1, and so on.
enum class CharacterClass {
    Warrior = 1,    // 워리어
    Blader,         // 블레이더
    Wizard,         // 위저드
    ForceArcher,    // 포스 아처
    ForceShielder,  // 포스 실더
    ForceBlader,    // 포스 블레이더
};

inline constexpr std::array kAllClasses = {
    CharacterClass::Warrior,     CharacterClass::Blader,        CharacterClass::Wizard,
    CharacterClass::ForceArcher, CharacterClass::ForceShielder, CharacterClass::ForceBlader,
};

// Its place in kAllClasses, in a chooser's options and among the sheets: 0 for 워리어.
constexpr std::size_t indexOf(CharacterClass c)
{
    return static_cast<std::size_t>(c) - 1;
}

}  // namespace vantor
