// The honor rank calculator: honor points and Wexp from the current rank to a target rank.
#pragma once

#include "common/outcome.h"

#include <array>
#include <string_view>

namespace vantor {

// The two per-rank tables of the honor system.
struct HonorTables {
    // The lowest honor points of each rank 0 to 21: rank r holds the points from its own base up
    // to, not including, the base of rank r + 1.
    std::array<double, 22> rankBasePoints{};
    // The honor points that 100 Wexp bring at each rank 0 to 20.
    std::array<double, 21> honorPerHundredWexp{};
};

// The game's tables. Ranks 1 to 10 begin at 10,000 × 2^(r − 1); from rank 11 on each base is set
// by itself. Ranks 19 and 20 earn alike.
// clang-format off
inline constexpr HonorTables kHonorTables{
    .rankBasePoints = {0,          10'000,      20'000,      40'000,      80'000,      160'000,
                       320'000,    640'000,     1'280'000,   2'560'000,   5'120'000,   10'000'000,
                       20'000'000, 50'000'000,  80'000'000,  150'000'000, 300'000'000, 500'000'000,
                       730'000'000, 1'020'000'000, 1'430'000'000, 2'080'000'000},
    .honorPerHundredWexp = {0,       10'000,  16'000,  20'000,  32'000,  40'000,    48'000,
                            76'800,  102'400, 115'200, 122'880, 130'000, 160'000,   250'000,
                            280'000, 375'000, 600'000, 750'000, 1'000'000, 1'200'000, 1'200'000},
};
// clang-format on

// The three inputs as typed, in the order they are checked.
struct HonorTexts {
    std::string_view currentRank;    // Combo1
    std::string_view currentPoints;  // Text1
    std::string_view targetRank;     // Combo2
};

// The target rank's base points, the points still missing and the Wexp that earns them, as
// three lines; or the message of the first check the inputs fail.
Outcome computeHonorTarget(const HonorTexts &texts, const HonorTables &tables);

}  // namespace vantor
