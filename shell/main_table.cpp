// The main menu's table: a three-by-three grid of buttons and two link labels, and its unload lists.
#include "shell/main_table.h"

#include <array>

namespace vantor {

namespace {

constexpr Rgb kLinkBlue{0, 0, 255};

// clang-format off
constexpr std::array kMainControls = {
    ControlRow{.kind = ControlKind::Button, .name = "Command1", .rect = {240, 240, 1695, 495}, .text = "데미지 계산"},
    ControlRow{.kind = ControlKind::Button, .name = "Command2", .rect = {2280, 240, 1695, 495}, .text = "피흡량 계산"},
    ControlRow{.kind = ControlKind::Button, .name = "Command3", .rect = {4320, 240, 1695, 495}, .text = "스킬 비용 계산"},
    ControlRow{.kind = ControlKind::Button, .name = "Command4", .rect = {240, 960, 1695, 495}, .text = "스텟 계산"},
    ControlRow{.kind = ControlKind::Button, .name = "Command5", .rect = {2280, 960, 1695, 495}, .text = "누적 데미지 계산"},
    ControlRow{.kind = ControlKind::Button, .name = "Command6", .rect = {4320, 960, 1695, 495}, .text = "명예등급 계산"},
    ControlRow{.kind = ControlKind::Button, .name = "Command7", .rect = {240, 1680, 1695, 495}, .text = "글자색 확인"},
    ControlRow{.kind = ControlKind::Button, .name = "Command8", .rect = {2280, 1680, 1695, 495}, .text = "패널티 계산"},
    ControlRow{.kind = ControlKind::Button, .name = "Command9", .rect = {4320, 1680, 1695, 495}, .text = "^^"},
    // The addresses follow the captions when the window is built; they are build settings.
    ControlRow{.kind = ControlKind::Label, .name = "Label1", .rect = {240, 2400, 3495, 255}, .text = kMakerBlogPrefix,
               .textColour = kLinkBlue, .clickable = true},
    ControlRow{.kind = ControlKind::Label, .name = "Label2", .rect = {240, 2640, 5895, 255}, .text = kGuildCafePrefix,
               .textColour = kLinkBlue, .clickable = true},
};
// clang-format on

using W = WindowId;
constexpr std::array kUnloadForDamage = {W::Cdamage, W::Cselect};
constexpr std::array kUnloadForAbsorb = {W::Absorb, W::Cselect};
constexpr std::array kUnloadForSkillCost
    = {W::Skillcalc1, W::Skillcalc2, W::Skillcalc3, W::Skillcalc4, W::Skillcalc5, W::Skillcalc6, W::Cselect};
// Only the first stat sheet goes: a sheet of another class keeps its values.
constexpr std::array kUnloadForStats = {W::Cselect, W::Cselect2, W::Statcalc1};
constexpr std::array kUnloadForCombo = {W::Cselect, W::Cselect2, W::Combocalc};
constexpr std::array kUnloadForHonor = {W::Cselect, W::Cselect2, W::Honor};
constexpr std::array kUnloadForTextColour = {W::Cselect, W::Cselect2, W::Txtsm};
constexpr std::array kUnloadForPenalty = {W::Cselect, W::Cselect2, W::MPenalty};

// clang-format off
constexpr std::array kMenu = {
    MenuEntry{"Command1", kUnloadForDamage, W::Cdamage},
    MenuEntry{"Command2", kUnloadForAbsorb, W::Absorb},
    MenuEntry{"Command3", kUnloadForSkillCost, W::Cselect},
    MenuEntry{"Command4", kUnloadForStats, W::Cselect2},
    MenuEntry{"Command5", kUnloadForCombo, W::Combocalc},
    MenuEntry{"Command6", kUnloadForHonor, W::Honor},
    MenuEntry{"Command7", kUnloadForTextColour, W::Txtsm},
    MenuEntry{"Command8", kUnloadForPenalty, W::MPenalty},
};
// clang-format on

constexpr std::array kCascade
    = {W::Absorb, W::Cdamage, W::Skillcalc1, W::Skillcalc2, W::Skillcalc3, W::Skillcalc4, W::Skillcalc5, W::Skillcalc6};

}  // namespace

const WindowTable kMainTable{
    .name = "main",
    .caption = "도르벤 종합 계산기 Ver. 0.5 by Quolmet (단솔@베가)",
    .clientWidth = 6255,
    .clientHeight = 3075,
    .controls = kMainControls,
};

const std::span<const MenuEntry> kMenuEntries = kMenu;
const std::span<const WindowId> kMainUnloadCascade = kCascade;

}  // namespace vantor
