// Fuzz target: the rotation calculator fed with any ticks and texts. Line 0 holds the ticks ("1"
// ticks its slot, by position); then come each slot's cast time, amplification and bonus
// attack; then attack, item amplification and the time window (a box past the last line is
// empty). A rotation may cast ten million times, half a second under the sanitizers, so it runs
// apart from the other calculations, and a rotation of more casts than kMaxCasts (judged from
// its texts) is not run at all: the rotation's tests and benchmark take the cast cap.
#include "fuzz/outcome_checks.h"

#include "damage/rotation.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace vantor;
using vantor::fuzz::Boxes;
using vantor::fuzz::check;
using vantor::fuzz::checkOutcome;

namespace {

constexpr double kMaxCasts = 10'000;

// At most the window over the shortest ticked cast time; a text that is no number, a zero or a
// negative is refused before anything is cast.
bool castsTooMany(const RotationTexts &t)
{
    const std::optional<double> window = toComparableNumber(t.timeWindow);
    if (!window || *window <= 0)
        return false;
    double shortest = std::numeric_limits<double>::infinity();
    for (const SkillSlotTexts &slot : t.skillSlots) {
        if (!slot.ticked)
            continue;
        const std::optional<double> castTime = toComparableNumber(slot.castTime);
        if (!castTime || *castTime <= 0)
            return false;
        shortest = std::min(shortest, *castTime);
    }
    return *window / shortest > kMaxCasts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Boxes b(fuzz::asText(data, size));
    RotationTexts t;
    const std::string_view ticks = b[0];
    bool ticked = false;
    bool slotsNumeric = true;
    for (std::size_t i = 0; i < kSkillSlotCount; ++i) {
        SkillSlotTexts &slot = t.skillSlots[i];
        slot.ticked = i < ticks.size() && ticks[i] == '1';
        slot.castTime = b[1 + 3 * i];
        slot.amplification = b[2 + 3 * i];
        slot.bonusAttack = b[3 + 3 * i];
        ticked = ticked || slot.ticked;
        if (slot.ticked)
            slotsNumeric = slotsNumeric && isNumeric(slot.castTime) && isNumeric(slot.amplification)
                && isNumeric(slot.bonusAttack);
    }
    t.attack = b[37];
    t.itemAmp = b[38];
    t.timeWindow = b[39];
    if (castsTooMany(t))
        return 0;
    const Outcome outcome = simulateRotation(t);
    // The unticked slots' fields are never looked at, so only the ticked ones count. A second
    // run for sameness would halve the casts tried; the other calculations make that check.
    checkOutcome(outcome, {t.attack, t.itemAmp, t.timeWindow});
    if (outcome.hasResult())
        check(ticked && slotsNumeric, "a rotation result needs a ticked skill and numbers in its boxes");
    return 0;
}
