// The honor rank calculator's checks and its Wexp count, unit by unit as the game awards points.
#include "honor/honor_rank.h"

#include "common/number_rules.h"

#include <cassert>
#include <cstdint>

namespace vantor {

namespace {

constexpr std::string_view kBadCurrentRank = "입력된 현재 명예등급이 올바르지 않습니다.";
constexpr std::string_view kBadPoints = "입력된 현재 명예점수가 올바르지 않습니다.";
constexpr std::string_view kBadTargetRank = "입력된 목표 명예등급이 올바르지 않습니다.";
constexpr std::string_view kTargetNotAbove = "입력된 목표 명예등급이 현재목표 등급과 같거나 작아서는 안됩니다.";
constexpr std::string_view kCurrentAtTop = "현재 명예등급이 20등급이상으로 설정될 수 없습니다.";
constexpr std::string_view kRankBelowOne = "0등급 이하의 명예등급 계산은 지원하지 않습니다.";
constexpr std::string_view kNegativePoints = "0점 미만의 명예점수 계산은 지원하지 않습니다.";
constexpr std::string_view kPointsAtTop = "현재 명예점수는 이미 명예등급 20 이상의 점수이므로 계산 되지 않습니다.";

// Rank 20 is the top; points from 10,000 × 2^19 on lie beyond it whatever the tables say.
constexpr int kTopRank = 20;
constexpr double kPointsCeiling = 5'242'880'000;

// A rank text that passed its check, as the whole number it counts as (1.5 and 2.5 are rank 2).
int rankOf(std::string_view text)
{
    const Checked<std::int16_t> rank = roundInt16(*toComparableNumber(text));
    assert(rank);
    return *rank;
}

std::string rangeMessage(int rank, const HonorTables &tables)
{
    const auto index = static_cast<std::size_t>(rank);
    return "명예점수와 명예등급이 제대로 일치 하지 않습니다. " + numberToText(rank) + "등급의 명예점수 범위는 "
        + *formatNumber(tables.rankBasePoints[index], Pattern::Grouped) + "~"
        + *formatNumber(tables.rankBasePoints[index + 1], Pattern::Grouped) + "점 사이입니다.";
}

// The rank's checks, in their order.
std::array<FieldCheck, 3> checksOf(const HonorTexts &texts)
{
    // A rank that does not fit a 16-bit whole number is as invalid as one that is no number.
    return {{
        {texts.currentRank, kBadCurrentRank, FieldRule::NotNumericOrBeyondInt16},
        {texts.currentPoints, kBadPoints},
        {texts.targetRank, kBadTargetRank, FieldRule::NotNumericOrBeyondInt16},
    }};
}

}  // namespace

Outcome computeHonorTarget(const HonorTexts &texts, const HonorTables &tables)
{
    if (auto failure = firstFailedCheck(checksOf(texts)))
        return *failure;

    const int c = rankOf(texts.currentRank);
    const int g = rankOf(texts.targetRank);
    // Points beyond a double's range compare as an infinity, so the two point checks below
    // catch them before anything is computed.
    const double p = *toComparableNumber(texts.currentPoints);

    if (c >= g)
        return Outcome::message(std::string(kTargetNotAbove));
    if (c >= kTopRank)
        return Outcome::message(std::string(kCurrentAtTop));
    if (c <= 0)
        return Outcome::message(std::string(kRankBelowOne));
    if (p < 0)
        return Outcome::message(std::string(kNegativePoints));
    if (p >= kPointsCeiling)
        return Outcome::message(std::string(kPointsAtTop));
    const auto rank = static_cast<std::size_t>(c);
    if (p < tables.rankBasePoints[rank] || p >= tables.rankBasePoints[rank + 1])
        return Outcome::message(rangeMessage(c, tables));
    // The tables end at rank 20 (21 for the base points): no rank above the top can be reached.
    if (g > kTopRank)
        return Outcome::message(std::string(kBadTargetRank));

    const double target = tables.rankBasePoints[static_cast<std::size_t>(g)];
    double q = p;
    std::size_t r = rank;
    int units = 0;
    while (q < target) {
        q += tables.honorPerHundredWexp[r];
        ++units;
        // The game promotes against the base of the rank already reached, not the next one up:
        // the first unit always lifts the current rank by one.
        if (q >= tables.rankBasePoints[r])
            ++r;
        assert(r <= static_cast<std::size_t>(g) + 1);
    }

    const std::string targetLabel = std::string(texts.targetRank) + "등급 기준 명예점수 : ";
    return joinResultLines({
        {targetLabel, formatNumber(target, Pattern::Grouped)},
        {"필요한 명예점수 : ", formatNumber(target - p, Pattern::Grouped)},
        {"Wexp 요구량 : ", formatNumber(100.0 * units, Pattern::Grouped)},
    });
}

}  // namespace vantor
