// Fuzz target: the calculate buttons' calculations fed with any texts (the rotation has a target
// of its own, its casts take longer). The first byte picks the calculation; the input's further
// lines are its boxes' texts in their order of checks (a box past the last line is empty). The
// skill cost sheets take bytes instead: the class and then ticks and buttons.
#include "fuzz/outcome_checks.h"

#include "common/number_rules.h"
#include "damage/hp_absorb.h"
#include "damage/level_penalty.h"
#include "damage/skill_damage.h"
#include "honor/honor_rank.h"
#include "skillcost/skill_cost.h"
#include "textcolor/chat_colours.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace vantor;
using vantor::fuzz::Boxes;
using vantor::fuzz::check;
using vantor::fuzz::checkOutcome;

namespace {

// The texts are calculated twice, and the second outcome goes along so that a result depending on
// anything but its input can be noticed. The other form targets work the same way.
void skillDamage(const Boxes &b)
{
    const std::vector<std::string_view> texts = b.first(kSkillDamageBoxCount);
    const Outcome again = calculateSkillDamage(texts);
    checkOutcome(calculateSkillDamage(texts), texts, &again);
}

void levelPenalty(const Boxes &b)
{
    const std::vector<std::string_view> texts = b.first(kLevelPenaltyBoxCount);
    // A fixed article keeps the fuzzed input to the box texts alone.
    constexpr std::string_view article = "https://vantor.example.com/monster-levels";
    const Outcome again = calculateLevelPenalty(texts, article);
    checkOutcome(calculateLevelPenalty(texts, article), texts, &again);
}

void hpAbsorb(const Boxes &b)
{
    const std::vector<std::string_view> texts = b.first(kHpAbsorbBoxCount);
    const Outcome again = calculateHpAbsorb(texts);
    checkOutcome(calculateHpAbsorb(texts), texts, &again);
}

// Bounds the work for one input; bytes after the eighth click are ignored.
constexpr std::size_t kMaxClicks = 8;

// Byte 0: the class; then each byte (eight at most) a click: below 200 a box toggled, then the two upgrade
// presets, then the clearing button. After each: the totals add up, by the price tables.
void skillCost(std::string_view bytes)
{
    // Both bytes[0] and substr(1) below need at least one byte. With exactly one, the sheet is
    // built but no click follows.
    if (bytes.empty())
        return;
    // The cast keeps a byte above 127 from becoming a negative index where char is signed.
    const SkillClass &sheetClass = skillClass(kAllClasses[static_cast<unsigned char>(bytes[0]) % kAllClasses.size()]);
    SheetTicks ticks = SheetTicks::unticked(sheetClass);
    std::size_t boxes = 0;
    // The shape of the sheet is checked before any click, because the sums below use a skill's
    // position in ticks to look up its price in sheetClass.
    for (int r = 0; r < kRankCount; ++r) {
        const auto row = static_cast<std::size_t>(r);
        check(ticks.skills[row].size() == sheetClass.rows[row].size(), "a box for every skill");
        check(ticks.upgrades[row].size() == static_cast<std::size_t>(upgradeBoxCount(r)), "a box for every upgrade");
        boxes += ticks.skills[row].size() + ticks.upgrades[row].size();
    }
    for (const char c : bytes.substr(1, kMaxClicks)) {
        const auto click = static_cast<unsigned char>(c);
        const SheetTicks before = ticks;
        // The second condition keeps the remainder below from dividing by zero. On a sheet without
        // boxes such a click falls through to the first preset.
        if (click < 200 && boxes > 0) {
            // The number counts through all skill rows and then all upgrade rows. If the first
            // rows had 3 and 2 boxes, 4 would become 4 - 3 = 1, the second box of the second row.
            std::size_t n = click % boxes;
            // The lambda is called on the spot so that its return leaves both loops once the box
            // is toggled.
            [&] {
                for (auto *rows : {&ticks.skills, &ticks.upgrades}) {
                    for (auto &row : *rows) {
                        if (n < row.size()) {
                            row[n] = !row[n];
                            return;
                        }
                        n -= row.size();
                    }
                }
            }();
        } else if (click < 220) {
            // Bytes 200 to 209 pick the sword preset and 210 to 219 the magic one; from 220 on the
            // sheet is cleared.
            applyUpgradePreset(ticks, click < 210 ? UpgradePreset::Sword : UpgradePreset::Magic);
            check(ticks.skills == before.skills, "a preset leaves the skills ticked as they were");
        } else {
            clearSheet(ticks);
            check(ticks == SheetTicks::unticked(sheetClass), "clearing unticks every box");
        }

        // The totals are worked out afresh after each click, independently of computeSkillCost(),
        // in 64 bits.
        std::int64_t skills = 0;
        std::int64_t upgrades = 0;
        for (int r = 0; r < kRankCount; ++r) {
            const auto row = static_cast<std::size_t>(r);
            for (std::size_t i = 0; i < ticks.skills[row].size(); ++i)
                skills += ticks.skills[row][i] ? sheetClass.rows[row][i].price : 0;
            // The upgrades of a row share one price, so counting the ticks is enough.
            upgrades += std::ranges::count(ticks.upgrades[row], true) * std::int64_t(upgradeRowPrice(r));
        }
        const SkillCostResult cost = computeSkillCost(sheetClass, ticks);
        check(cost == SkillCostResult{skills, upgrades, skills + upgrades}, "the totals add up by the price tables");
        const Outcome text = skillCostText(cost);
        const Outcome again = skillCostText(cost);
        // A cost is made from ticks, so there are no input texts to pass.
        checkOutcome(text, {}, &again);
        check(text.hasResult(), "a cost always prints");
    }
}

void honor(const Boxes &b)
{
    const HonorTexts t{b[0], b[1], b[2]};
    const Outcome again = computeHonorTarget(t, kHonorTables);
    checkOutcome(computeHonorTarget(t, kHonorTables), {t.currentRank, t.currentPoints, t.targetRank}, &again);
}

// Line 0: the colour number; line 1: the text.
void colour(const Boxes &b)
{
    // The table is built on the first call and kept for later inputs.
    static const ChatColours colours = chatColourTable();
    const TextPreview preview = previewText(colours, b[1], b[0]);
    if (preview.refused) {
        const TextPreview again = previewText(colours, b[1], b[0]);
        // This has to come before again.refused is dereferenced in the next line.
        check(again.refused.has_value(), "the same colour number, refused again", b[0]);
        checkOutcome(*preview.refused, {b[0]}, &*again.refused);
        check(!preview.refused->hasResult(), "a refused colour is a message");
        return;
    }
    const Checked<double> number = toNumber(b[0]);
    check(number.ok(), "a shown colour's number is a number", b[0]);
    // nearbyint() follows the current rounding mode, by default to the nearest with halves to
    // even: 2.5 gives 2 and 3.5 gives 4. The bound is tested here because the entry indexes the
    // table below.
    check(preview.entry < kChatColourCount && static_cast<double>(preview.entry) == std::nearbyint(*number),
          "the entry is the number rounded half to even", b[0]);
    const Rgb &wanted = colours[preview.entry];
    check(preview.colour.red == wanted.red && preview.colour.green == wanted.green && preview.colour.blue == wanted.blue,
          "the entry's colour", b[0]);
    check(preview.text == b[1], "the text shown unchanged", b[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Without a first byte there is nothing to pick by, and size - 1 would wrap around.
    if (size == 0)
        return 0;
    const std::string_view rest = fuzz::asText(data + 1, size - 1);
    // The divisor must equal the number of cases; a case added without raising it would never be
    // reached.
    switch (data[0] % 6) {
    case 0: skillDamage(Boxes(rest)); break;
    case 1: levelPenalty(Boxes(rest)); break;
    case 2: hpAbsorb(Boxes(rest)); break;
    case 3: skillCost(rest); break;
    case 4: honor(Boxes(rest)); break;
    case 5: colour(Boxes(rest)); break;
    }
    return 0;
}
