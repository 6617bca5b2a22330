// Window tables of the damage calculators.
#pragma once

#include "common/window_table.h"

#include <memory>
#include <string_view>

namespace vantor {

extern const WindowTable kCdamageTable;
extern const WindowTable kMPenaltyTable;
extern const WindowTable kAbsorbTable;

// The rotation calculator's table, its twelve skill slots generated from the slot data; the
// window may let it go once it is built. Its name:
inline constexpr std::string_view kCombocalcName = "combocalc";
std::unique_ptr<GeneratedTable> combocalcTable();

}  // namespace vantor
