// The main menu's table: a three-by-three grid of buttons and two link labels, and what each
// tool button unloads.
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

// Each tool button's list, its own target among it, in the order the buttons unload them.
constexpr std::array<std::string_view, 2> kUnloadForDamage = {"cdamage", "cselect"};
constexpr std::array<std::string_view, 2> kUnloadForAbsorb = {"absorb", "cselect"};
constexpr std::array<std::string_view, 7> kUnloadForSkillCost
    = {"skillcalc1", "skillcalc2", "skillcalc3", "skillcalc4", "skillcalc5", "skillcalc6", "cselect"};
// Only the first stat sheet goes: a sheet of another class keeps its values.
constexpr std::array<std::string_view, 3> kUnloadForStats = {"cselect", "cselect2", "statcalc1"};
constexpr std::array<std::string_view, 3> kUnloadForCombo = {"cselect", "cselect2", "combocalc"};
constexpr std::array<std::string_view, 3> kUnloadForHonor = {"cselect", "cselect2", "honor"};
constexpr std::array<std::string_view, 3> kUnloadForTextColour = {"cselect", "cselect2", "txtsm"};
constexpr std::array<std::string_view, 3> kUnloadForPenalty = {"cselect", "cselect2", "m_penalty"};

// clang-format off
constexpr std::array kMenu = {
    MenuEntry{"Command1", kUnloadForDamage, "cdamage"},
    MenuEntry{"Command2", kUnloadForAbsorb, "absorb"},
    MenuEntry{"Command3", kUnloadForSkillCost, "cselect"},
    MenuEntry{"Command4", kUnloadForStats, "cselect2"},
    MenuEntry{"Command5", kUnloadForCombo, "combocalc"},
    MenuEntry{"Command6", kUnloadForHonor, "honor"},
    MenuEntry{"Command7", kUnloadForTextColour, "txtsm"},
    MenuEntry{"Command8", kUnloadForPenalty, "m_penalty"},
};
// clang-format on

}  // namespace

const WindowTable kMainTable{
    .name = "main",
    .caption = "도르벤 종합 계산기 Ver. 0.5 by Quolmet (단솔@베가)",
    .clientWidth = 6255,
    .clientHeight = 3075,
    .controls = kMainControls,
};

const std::span<const MenuEntry> kMenuEntries = kMenu;

}  // namespace vantor
