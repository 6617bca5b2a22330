// How the suite reads numbers from text boxes and prints them back, independent of the locale.
#pragma once

#include "common/checked.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

// Whether a box's text is a number: blanks around it, an optional sign (leading or trailing),
// digits with grouping commas anywhere among them, an optional decimal part and an optional
// exponent (E or D, either case); also "(5)" for −5, a leading ₩, and whole numbers in
// hexadecimal after &H or octal after &O (leading zeros allowed, at most 2^32 − 1).
bool isNumeric(std::string_view text);

// The double nearest to a numeric text's value. NotANumber for text that fails isNumeric,
// Overflow for a value beyond the range of a double (a value too small to represent is 0), except
// that the largest double's own printed text, "1.79769313486232E+308", reads as that double.
Checked<double> toNumber(std::string_view text);

// The value of a numeric text for comparing it with a bound: like toNumber, but a value beyond
// the range of a double is an infinity of its sign ("1e400" lies above every limit, "-1e400"
// below zero). Nothing for text that fails isNumeric.
std::optional<double> toComparableNumber(std::string_view text);

// The largest whole number not above the value.
double floorNumber(double value);

// The nearest whole number, ties going to the even neighbour; OutOfRange outside the type.
Checked<std::int16_t> roundInt16(double value);
Checked<std::int32_t> roundInt32(double value);

// Plain number text: at most 15 significant digits, no grouping, scientific notation
// ("1E+15", "1E-05") outside decimal exponents −4 to 14. Overflow for an infinity or NaN.
Checked<std::string> numberToText(double value);

// An integer in plain decimal digits.
template <std::integral T>
std::string numberToText(T value)
{
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The four display patterns of the suite's result texts.
enum class Pattern {
    Grouped,          // "#,###": whole number with grouping commas
    GroupedMillions,  // "#,###,###": prints exactly as "#,###"
    UpToTwoDecimals,  // "#,###.##": two decimals, trailing zeros dropped, the point always kept
    TwoDecimals,      // "#,###.00": always both decimals
};

// A number in a pattern: 15 significant digits, rounded to the pattern's decimals half away
// from zero; an integer part of 0 prints nothing. A negative value that rounds to zero prints
// as zero does. Overflow for an infinity or NaN.
Checked<std::string> formatNumber(double value, Pattern pattern);

// a / b, with DivisionByZero for b == 0 and Overflow for a non-finite quotient.
Checked<double> divide(double a, double b);

}  // namespace vantor
