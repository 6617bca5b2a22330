// The suite's twenty-one windows, each existing at most once, and their names.
#pragma once

#include <array>
#include <string_view>

namespace vantor {

enum class WindowId {
    Main,
    Cdamage,
    MPenalty,
    Absorb,
    Combocalc,
    Cselect,
    Skillcalc1,
    Skillcalc2,
    Skillcalc3,
    Skillcalc4,
    Skillcalc5,
    Skillcalc6,
    Cselect2,
    Statcalc1,
    Statcalc2,
    Statcalc3,
    Statcalc4,
    Statcalc5,
    Statcalc6,
    Honor,
    Txtsm,
};

// clang-format off
inline constexpr std::array kAllWindows = {
    WindowId::Main,       WindowId::Cdamage,    WindowId::MPenalty,   WindowId::Absorb,
    WindowId::Combocalc,  WindowId::Cselect,    WindowId::Skillcalc1, WindowId::Skillcalc2,
    WindowId::Skillcalc3, WindowId::Skillcalc4, WindowId::Skillcalc5, WindowId::Skillcalc6,
    WindowId::Cselect2,   WindowId::Statcalc1,  WindowId::Statcalc2,  WindowId::Statcalc3,
    WindowId::Statcalc4,  WindowId::Statcalc5,  WindowId::Statcalc6,  WindowId::Honor,
    WindowId::Txtsm,
};
// clang-format on

// The window's name, which is also its objectName: "main", "m_penalty", "skillcalc3".
constexpr std::string_view windowName(WindowId id)
{
    // clang-format off
    constexpr std::array<std::string_view, kAllWindows.size()> names = {
        "main",       "cdamage",    "m_penalty",  "absorb",     "combocalc",  "cselect",
        "skillcalc1", "skillcalc2", "skillcalc3", "skillcalc4", "skillcalc5", "skillcalc6",
        "cselect2",   "statcalc1",  "statcalc2",  "statcalc3",  "statcalc4",  "statcalc5",
        "statcalc6",  "honor",      "txtsm",
    };
    // clang-format on
    return names[static_cast<std::size_t>(id)];
}

}  // namespace vantor
