// The rotation calculator's rules: its order of checks, the cast-by-cast clock and the result text.
#include "damage/rotation.h"

#include "common/number_rules.h"
#include "damage/skill_damage.h"

#include <optional>
#include <string>
#include <vector>

namespace vantor {

namespace {

// Longer windows than this are refused outright.
constexpr double kLongestTimeWindow = 1'000'000;

// Without a line break a list runs on; with few casts, five entries make a line.
constexpr int kEntriesPerLine = 5;
constexpr std::int32_t kCastsForRunOnLists = 10;

struct TickedSlot {
    std::size_t index = 0;  // slot 0 to 11
    double castTime = 0;
    double damage = 0;            // one cast, unrounded
    Checked<std::int32_t> shown;  // one cast, as the damage list shows it
};

struct RotationResult {
    double elapsed = 0;
    double totalDamage = 0;
    std::int32_t casts = 0;
    std::array<std::int32_t, kSkillSlotCount> counts{};
    std::array<std::int32_t, kSkillSlotCount> shown{};
};

enum class RotationEnd { Finished, TooManyCasts, NumericFault };

// The game's clock: each cast takes its whole cast time, and the elapsed time is the running sum
// c + t, compared with the window as it stands. Sums of decimal fractions are not exact in
// doubles, so a cast that would end a few units in the last place after the window is not made,
// and one that ends exactly on it is.
RotationEnd runRotation(const std::vector<TickedSlot> &ticked, double window, RotationResult &r)
{
    std::size_t next = 0;
    for (;;) {
        const TickedSlot &slot = ticked[next];
        // The rotation ends at the first skill in turn that no longer fits; it never skips
        // ahead to a shorter one.
        if (window < slot.castTime + r.elapsed)
            return RotationEnd::Finished;
        if (r.casts == kRotationCastCap)
            return RotationEnd::TooManyCasts;
        if (r.counts[slot.index] == 0) {
            if (!slot.shown)
                return RotationEnd::NumericFault;
            r.shown[slot.index] = *slot.shown;
        }
        r.elapsed = slot.castTime + r.elapsed;
        r.totalDamage = r.totalDamage + slot.damage;
        ++r.counts[slot.index];
        ++r.casts;
        next = next + 1 == ticked.size() ? 0 : next + 1;
    }
}

std::string slotLabel(std::size_t slot)
{
    return std::string(kSkillSlots[slot].key) + "번 스킬 : ";
}

Outcome resultText(const std::vector<TickedSlot> &ticked, const RotationResult &r)
{
    const Checked<std::string> total = formatNumber(r.totalDamage, Pattern::Grouped);
    const Checked<double> perSecond = divide(r.totalDamage, r.elapsed);
    const Checked<std::string> perSecondText
        = perSecond ? formatNumber(*perSecond, Pattern::Grouped) : Checked<std::string>(perSecond.fault());
    const Checked<std::string> elapsed = formatNumber(r.elapsed, Pattern::UpToTwoDecimals);
    if (!total || !perSecondText || !elapsed)
        return Outcome::numericFault();

    std::string counts;
    std::string damages;
    int onLine = 0;
    for (const TickedSlot &slot : ticked) {
        counts += slotLabel(slot.index) + numberToText(r.counts[slot.index]) + "회, ";
        damages += slotLabel(slot.index) + *formatNumber(r.shown[slot.index], Pattern::Grouped) + ", ";
        // With ten casts or more the lists run on and the result box wraps them.
        if (++onLine == kEntriesPerLine && r.casts < kCastsForRunOnLists) {
            onLine = 0;
            counts += kLineBreak;
            damages += kLineBreak;
        }
    }

    std::string text
        = "- 총 데미지 : " + *total + " (초당 : " + *perSecondText + "), " + "총 소요시간 : " + *elapsed + "초";
    text += kLineBreak;
    text += kLineBreak;
    text += "- 스킬 사용 횟수 : 총 " + numberToText(r.casts) + "회";
    text += kLineBreak;
    text += counts;
    text += kLineBreak;
    text += kLineBreak;
    text += "- 스킬 별 데미지 : ";
    text += kLineBreak;
    text += damages;
    return Outcome::result(std::move(text));
}

// The refusals that are no check of a field.
constexpr std::string_view kNoSkillTicked = "사용중인 스킬이 없으므로 계산이 불가능합니다.";
constexpr std::string_view kOneSkillTicked = "사용스킬이 최소한 2개 이상이어야 합니다.";
constexpr std::string_view kTooManyCasts = "스킬 사용 횟수가 너무 많아 계산할 수 없습니다.";
constexpr std::string_view kNoCastInWindow = "단위시간 안에 사용할 수 있는 스킬이 없습니다.";

std::vector<FieldCheck> checksOf(const RotationTexts &texts, const std::vector<std::size_t> &tickedSlots)
{
    using enum FieldRule;
    // The window's upper limit comes first of all, before any field is known to be a number.
    std::vector<FieldCheck> checks;
    checks.push_back({texts.timeWindow, "너무 무리하는거 아냐?", AboveLimit, kLongestTimeWindow});
    for (std::size_t i : tickedSlots) {
        const SkillSlotTexts &slot = texts.skillSlots[i];
        checks.push_back({slot.castTime, "시전시간은 숫자로만 입력되야 합니다.", NotNumericOrNegative});
        checks.push_back({slot.amplification, "스킬증폭은 숫자로만 입력되야 합니다.", NotNumericOrNegative});
        checks.push_back({slot.bonusAttack, "스킬추가공격력은 숫자로만 입력되야 합니다.", NotNumericOrNegative});
    }
    checks.push_back({texts.attack, "공(마공)격력은 숫자로만 입력되야 합니다.", NotNumeric});
    checks.push_back({texts.itemAmp, "아이템 스킬 증폭은 숫자로만 입력되야 합니다.", NotNumeric});
    checks.push_back({texts.timeWindow, "단위시간은 숫자로만 입력되야 합니다.", NotNumeric});
    checks.push_back({texts.timeWindow, "단위시간이 음수로 입력되면 안됩니다.", Negative});
    checks.push_back({texts.itemAmp, "아이템 스킬 증폭이 음수로 입력되면 안됩니다.", Negative});
    checks.push_back({texts.attack, "공(마공)격력이 음수로 입력되면 안됩니다.", Negative});
    // A skill that takes no time would be cast for ever.
    for (std::size_t i : tickedSlots)
        checks.push_back({texts.skillSlots[i].castTime, "사용중인 스킬의 쿨타임이 0초가 되면 안됩니다.", Zero});
    return checks;
}

}  // namespace

Outcome simulateRotation(const RotationTexts &texts)
{
    std::vector<std::size_t> tickedSlots;
    for (std::size_t i = 0; i < kSkillSlotCount; ++i) {
        if (texts.skillSlots[i].ticked)
            tickedSlots.push_back(i);
    }
    if (auto failure = firstFailedCheck(checksOf(texts, tickedSlots)))
        return *failure;
    if (tickedSlots.empty())
        return Outcome::message(std::string(kNoSkillTicked));
    if (tickedSlots.size() == 1)
        return Outcome::message(std::string(kOneSkillTicked));

    std::vector<std::string_view> fieldTexts = {texts.attack, texts.itemAmp, texts.timeWindow};
    for (std::size_t i : tickedSlots) {
        const SkillSlotTexts &slot = texts.skillSlots[i];
        fieldTexts.insert(fieldTexts.end(), {slot.castTime, slot.amplification, slot.bonusAttack});
    }
    std::vector<double> values(fieldTexts.size());
    if (auto failure = convertTexts(fieldTexts, values))
        return *failure;
    const double attack = values[0];
    const double itemAmp = values[1];
    const double window = values[2];

    // Every cast of a skill deals the same, so each ticked slot's damage is worked out once.
    std::vector<TickedSlot> ticked;
    ticked.reserve(tickedSlots.size());
    for (std::size_t k = 0; k < tickedSlots.size(); ++k) {
        const double castTime = values[3 + 3 * k];
        const double damage = skillDamage(attack, values[4 + 3 * k], itemAmp, values[5 + 3 * k]);
        ticked.push_back({tickedSlots[k], castTime, damage, roundInt32(damage)});
    }

    RotationResult result;
    switch (runRotation(ticked, window, result)) {
    case RotationEnd::TooManyCasts:
        return Outcome::message(std::string(kTooManyCasts));
    case RotationEnd::NumericFault:
        return Outcome::numericFault();
    case RotationEnd::Finished:
        break;
    }
    if (result.casts == 0)
        return Outcome::message(std::string(kNoCastInWindow));
    return resultText(ticked, result);
}

}  // namespace vantor
