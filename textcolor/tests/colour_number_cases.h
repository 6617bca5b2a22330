// The three messages of a colour number as players see them, in the order they are checked, and
// the preview window's.
#pragma once

#include "common/tests/window_messages.h"
#include "textcolor/txtsm_table.h"

#include <array>
#include <string>
#include <string_view>

namespace vantor::colour_number_cases {

inline constexpr std::string_view kNotNumeric = "색상번호는 숫자로만 입력해야 합니다.";
inline constexpr std::string_view kNegative = "색상번호가 음수가 되서는 안됩니다.";
inline constexpr std::string_view kOutOfRange = "색상번호는 0~77번 까지입니다.";

inline constexpr std::array kMessages = {kNotNumeric, kNegative, kOutOfRange};

}  // namespace vantor::colour_number_cases

namespace vantor::testing {

// The colour preview's messages: the refusals of its colour number.
inline MessagesByWindow textColourMessages()
{
    MessagesByWindow messages;
    messages[std::string(kTxtsmTable.name)].add(colour_number_cases::kMessages);
    return messages;
}

}  // namespace vantor::testing
