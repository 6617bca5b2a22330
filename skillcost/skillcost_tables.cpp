// The skill cost chooser's table, and the skill sheets' tables generated from each class's skills.
#include "skillcost/skillcost_tables.h"

#include "common/class_chooser_table.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <span>
#include <vector>

namespace vantor {

namespace {

using K = ControlKind;

// clang-format off
constexpr std::array<SheetLayout, 6> kSheetLayouts = {{
    {"skillcalc1", "워리어 스킬 비용 계산", 15900, 12540, 8535, 8760, 8280,
     {240, 1680, 3120, 4560, 6000, 6720, 7440, 8160, 8880, 9600}},
    {"skillcalc2", "블레이더 스킬 비용 계산", 15900, 12585, 8535, 8760, 8160,
     {240, 1680, 3120, 4560, 6000, 6720, 7440, 8160, 8880, 9600}},
    {"skillcalc3", "위저드 스킬 비용 계산", 15945, 12540, 8535, 8760, 8160,
     {240, 1680, 3120, 4560, 6000, 7080, 7800, 8520, 9240, 9960}},
    {"skillcalc4", "포스 아처 스킬 비용 계산", 15900, 12540, 8535, 8760, 8160,
     {240, 1680, 3120, 4560, 6000, 7080, 7800, 8520, 9240, 9960}},
    {"skillcalc5", "포스 실더 스킬 비용 계산", 16080, 12570, 8655, 8880, 8160,
     {240, 1680, 3120, 4560, 6000, 6960, 7680, 8400, 9120, 9840}},
    // "필드 오브 엑스크레이션" stands a little right of its column, clear of the long caption
    // before it.
    {"skillcalc6", "포스 블레이더 스킬 비용 계산", 16020, 12540, 8655, 8880, 8160,
     {240, 1680, 3120, 4560, 6360, 7080, 7800, 8520, 9240, 9960}, 9, 2, 4320},
}};
// clang-format on

constexpr std::array<std::string_view, kRankCount> kFrame1LabelNames = {
    "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9(0)", "Label9(1)",
};
constexpr std::array<std::string_view, kRankCount> kFrame2LabelNames = {
    "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label18", "Label16", "Label17", "Label19",
};

constexpr std::array kFrame1Columns = {240, 2160, 4200, 6240};
constexpr std::array kFrame2Columns = {240, 1920, 3720, 5400};

constexpr int kFrameTop = 120;
constexpr int kFrameHeight = 11415;
constexpr int kFrame2Width = 6975;
constexpr int kLabelWidth = 1455;
constexpr int kLabelHeight = 240;  // clear of the first line of boxes, 240 below its top
constexpr int kFirstLineBelowLabel = 240;
constexpr int kLineSpacing = 360;
constexpr int kBoxHeight = 255;
constexpr int kWrappedBoxHeight = 375;
constexpr int kNarrowestBox = 1215;
constexpr int kWidestBox = 2295;
constexpr int kBoxWidthStep = 120;
// The frame's etched border along its right edge, which no box may cover.
constexpr int kFrameBorder = 60;

// This caption does not fit its column on one line; its boxes are taller and wrap it.
constexpr std::string_view kWrappedCaption = "아이즈 오브 마인드";

// The width a caption takes at the interface font, in twips, with room to spare: a Hangul
// syllable a full em (12 pixels at 9 points), a blank a third of one, anything else two thirds.
int captionTwips(std::string_view caption)
{
    int twips = 0;
    for (std::size_t i = 0; i < caption.size();) {
        const auto lead = static_cast<unsigned char>(caption[i]);
        if (lead >= 0xE0) {  // three bytes and more: Hangul and other wide characters
            twips += 180;
            i += lead >= 0xF0 ? 4 : 3;
        } else if (lead >= 0xC0) {
            twips += 120;
            i += 2;
        } else {
            twips += lead == ' ' ? 60 : 120;
            i += 1;
        }
    }
    return twips;
}

// The longer of the two lines a wrapped caption breaks into, at the blank nearest its middle.
std::string_view longerWrappedLine(std::string_view caption)
{
    std::size_t best = std::string_view::npos;
    for (std::size_t blank = caption.find(' '); blank != std::string_view::npos; blank = caption.find(' ', blank + 1)) {
        const auto skew = [&](std::size_t at) {
            return std::abs(captionTwips(caption.substr(0, at)) - captionTwips(caption.substr(at + 1)));
        };
        if (best == std::string_view::npos || skew(blank) < skew(best))
            best = blank;
    }
    if (best == std::string_view::npos)
        return caption;
    const std::string_view first = caption.substr(0, best);
    const std::string_view second = caption.substr(best + 1);
    return captionTwips(first) >= captionTwips(second) ? first : second;
}

// As wide as the caption needs beside its tick box, in the form grid's steps, but never over the
// next box of its line or the frame's border.
int boxWidth(std::string_view caption, bool wrapped, int room)
{
    constexpr int indicator = 390;  // the tick box, the gap after it and the focus margins
    const int needed = indicator + captionTwips(wrapped ? longerWrappedLine(caption) : caption);
    int width = kNarrowestBox;
    while (width < needed && width < kWidestBox)
        width += kBoxWidthStep;
    return std::min(width, room);
}

struct FrameRows {
    std::string_view frame;
    int width;
    std::span<const int, 4> columns;
    std::span<const std::string_view, kRankCount> labelNames;
    std::span<const int, kRankCount> labelTops;
    std::string (*boxName)(int row, int box);
    // The one box of the frame that stands off its column, if any.
    int offGridRow = -1;
    int offGridBox = -1;
    int offGridLeft = 0;
};

// One rank's label and its boxes, four to a line in index order.
void addRow(GeneratedTable &table, const FrameRows &frame, int row, std::span<const std::string_view> captions)
{
    const auto r = static_cast<std::size_t>(row);
    table.add({.kind = K::Label,
               .name = frame.labelNames[r],
               .parent = frame.frame,
               .rect = {240, frame.labelTops[r], kLabelWidth, kLabelHeight},
               .text = kRankNames[r]});

    std::vector<int> lefts;
    for (std::size_t box = 0; box < captions.size(); ++box) {
        const bool offGrid = row == frame.offGridRow && static_cast<int>(box) == frame.offGridBox;
        lefts.push_back(offGrid ? frame.offGridLeft : frame.columns[box % 4]);
    }
    for (std::size_t box = 0; box < captions.size(); ++box) {
        const bool lastOfLine = box % 4 == 3 || box + 1 == captions.size();
        const int room = (lastOfLine ? frame.width - kFrameBorder : lefts[box + 1]) - lefts[box];
        const bool wrapped = captions[box] == kWrappedCaption;
        const int top = frame.labelTops[r] + kFirstLineBelowLabel + kLineSpacing * static_cast<int>(box / 4);
        table.add({.kind = K::CheckBox,
                   .name = table.keep(frame.boxName(row, static_cast<int>(box))),
                   .parent = frame.frame,
                   .rect = {lefts[box], top, boxWidth(captions[box], wrapped, room),
                            wrapped ? kWrappedBoxHeight : kBoxHeight},
                   .text = captions[box],
                   .wordWrap = wrapped});
    }
}

std::string arrayName(std::string_view array, int row, int box)
{
    return std::string(array) + std::to_string(row + 1) + "(" + std::to_string(box) + ")";
}

// Frame1: the class's sword and magic skills, a row of boxes for each rank.
void addSkillFrame(GeneratedTable &table, const SheetLayout &layout, const SkillClass &skillClass)
{
    const FrameRows skills{.frame = "Frame1",
                           .width = layout.frame1Width,
                           .columns = kFrame1Columns,
                           .labelNames = kFrame1LabelNames,
                           .labelTops = layout.frame1LabelTops,
                           .boxName = &skillBoxName,
                           .offGridRow = layout.offGridRow,
                           .offGridBox = layout.offGridBox,
                           .offGridLeft = layout.offGridLeft};
    table.add({.kind = K::Frame,
               .name = skills.frame,
               .rect = {120, kFrameTop, skills.width, kFrameHeight},
               .text = "소드, 매직 스킬"});
    for (int row = 0; row < kRankCount; ++row) {
        std::vector<std::string_view> captions;
        for (const PricedSkill &skill : skillClass.rows[static_cast<std::size_t>(row)])
            captions.push_back(skill.caption);
        addRow(table, skills, row, captions);
    }
}

// Frame2: the upgrade skills every class shares, as many of them as each rank offers.
void addUpgradeFrame(GeneratedTable &table, const SheetLayout &layout)
{
    const FrameRows upgrades{.frame = "Frame2",
                             .width = kFrame2Width,
                             .columns = kFrame2Columns,
                             .labelNames = kFrame2LabelNames,
                             .labelTops = kFrame2LabelTops,
                             .boxName = &upgradeBoxName};
    table.add({.kind = K::Frame,
               .name = upgrades.frame,
               .rect = {layout.frame2Left, kFrameTop, upgrades.width, kFrameHeight},
               .text = "업그레이드 스킬"});
    for (int row = 0; row < kRankCount; ++row) {
        std::vector<std::string_view> captions;
        for (int box = 0; box < upgradeBoxCount(row); ++box)
            captions.push_back(kUpgradeSkills[static_cast<std::size_t>(box)].caption);
        addRow(table, upgrades, row, captions);
    }
}

// The buttons along the bottom, and the result box under Frame2.
void addButtonsAndResult(GeneratedTable &table, const SheetLayout &layout)
{
    constexpr int top = 11760;
    constexpr int height = 495;
    struct Button {
        std::string_view name;
        int left;
        std::string_view caption;
    };
    for (const Button &button :
         {Button{"Command1", 120, "계산하기"}, Button{"Command2", 2040, "업글스킬 자동체크 (소드 스킬 계열)"},
          Button{"Command3", 3960, "업글스킬 자동체크 (매직 스킬 계열)"}, Button{"Command4", 5880, "닫기"}})
        table.add(
            {.kind = K::Button, .name = button.name, .rect = {button.left, top, 1695, height}, .text = button.caption});
    table.add({.kind = K::PictureButton,
               .name = "Command5",
               .rect = {layout.command5Left, top, 375, height},
               .picture = Picture::EmptyBox,
               .accessibleName = "모두 지우기"});
    table.add({.kind = K::MultiLineTextBox,
               .name = "Text1",
               .rect = {layout.frame2Left, 11640, kFrame2Width, 735},
               .accessibleName = "계산 결과"});
}

}  // namespace

const WindowTable kCselectTable{
    .name = "cselect",
    .caption = "스킬비 계산",
    .clientWidth = 4455,
    .clientHeight = 2295,
    .controls = kClassChooserControls,
};

const std::array<int, kRankCount> kFrame2LabelTops = {240, 960, 1680, 2760, 3840, 4920, 6000, 7080, 8520, 9960};

const SheetLayout &sheetLayout(CharacterClass c)
{
    return kSheetLayouts[indexOf(c)];
}

std::string_view skillSheetName(CharacterClass c)
{
    return sheetLayout(c).name;
}

std::string skillBoxName(int row, int box)
{
    return arrayName("sk", row, box);
}

std::string upgradeBoxName(int row, int box)
{
    return arrayName("usk", row, box);
}

std::unique_ptr<GeneratedTable> skillSheetTable(CharacterClass c)
{
    const SheetLayout &layout = sheetLayout(c);
    auto table = std::make_unique<GeneratedTable>(std::string(layout.name), std::string(layout.caption),
                                                  layout.clientWidth, layout.clientHeight);
    addSkillFrame(*table, layout, skillClass(c));
    addUpgradeFrame(*table, layout);
    addButtonsAndResult(*table, layout);
    return table;
}

}  // namespace vantor
