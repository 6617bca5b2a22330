// Reading numbers typed by players and printing results, the same on every machine and locale.
#include "common/number_rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>

namespace vantor {

namespace {

constexpr std::string_view wonSign = "\xE2\x82\xA9";  // ₩ in UTF-8

// A numeric text taken apart: what toNumber needs and nothing isNumeric could disagree with.
struct NumberText {
    bool negative = false;
    bool whole = false;  // written after &H or &O
    std::uint32_t wholeValue = 0;
    std::string digits;  // integer then fraction digits, without commas or point
    std::int64_t integerDigits = 0;
    // Stops growing far beyond any double's range, so a silly exponent cannot wrap around.
    std::int64_t exponent = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What a player's text may carry around a number: spaces and tabs as typed, the line break a
// copied chat line or spreadsheet cell brings along, the no-break space of web pages and the
// ideographic space of Korean input methods. Between digits each of them still spoils a number.
// clang-format off
constexpr std::string_view blanks[] = {
    " ", "\t", "\r", "\n", "\v", "\f",
    "\xC2\xA0",      // U+00A0 no-break space in UTF-8
    "\xE3\x80\x80",  // U+3000 ideographic space in UTF-8
};
// clang-format on

// The length of the blank the text starts (or ends) with; 0 if there is none. In UTF-8 a
// multi-byte blank at either end is always the whole character, never the tail of another.
std::size_t blankAt(std::string_view text, bool atFront)
{
    for (std::string_view blank : blanks) {
        if (atFront ? text.starts_with(blank) : text.ends_with(blank))
            return blank.size();
    }
    return 0;
}

std::string_view trimBlanks(std::string_view text)
{
    while (const std::size_t size = blankAt(text, true))
        text.remove_prefix(size);
    while (const std::size_t size = blankAt(text, false))
        text.remove_suffix(size);
    return text;
}

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "&HFF" or "&O17": an unsigned whole number that fits 32 bits, nothing else around it.
std::optional<std::uint32_t> parseWhole(std::string_view text)
{
    if (text.size() < 3 || text[0] != '&')
        return std::nullopt;
    int radix = 0;
    if (text[1] == 'H' || text[1] == 'h')
        radix = 16;
    else if (text[1] == 'O' || text[1] == 'o')
        radix = 8;
    else
        return std::nullopt;
    // The value is limited, not the digits: "&H000000001" is 1 like "&H1".
    std::uint64_t value = 0;
    for (char c : text.substr(2)) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || digit >= radix)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// The number itself: digits with grouping commas, a decimal part, an exponent. All of the
// text must be used.
bool parseBody(std::string_view body, NumberText &number)
{
    std::size_t i = 0;
    while (i < body.size() && (isDigit(body[i]) || body[i] == ',')) {
        if (body[i] != ',') {
            number.digits += body[i];
            ++number.integerDigits;
        }
        ++i;
    }
    if (number.integerDigits == 0 && i > 0)
        return false;  // commas with no digit among them
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i]))
            number.digits += body[i++];
    }
    if (number.digits.empty())
        return false;

    if (i < body.size() && (body[i] == 'E' || body[i] == 'e' || body[i] == 'D' || body[i] == 'd')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            negativeExponent = body[i++] == '-';
        const std::size_t exponentStart = i;
        constexpr std::int64_t exponentCeiling = 1'000'000'000'000;
        while (i < body.size() && isDigit(body[i])) {
            if (number.exponent < exponentCeiling)
                number.exponent = number.exponent * 10 + (body[i] - '0');
            ++i;
        }
        if (i == exponentStart)
            return false;
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    return i == body.size();
}

bool takeSign(std::string_view &text, bool atFront, NumberText &number)
{
    if (text.empty())
        return false;
    const char c = atFront ? text.front() : text.back();
    if (c != '+' && c != '-')
        return false;
    number.negative = c == '-';
    if (atFront)
        text.remove_prefix(1);
    else
        text.remove_suffix(1);
    return true;
}

std::optional<NumberText> parseNumber(std::string_view text)
{
    text = trimBlanks(text);
    NumberText number;

    if (text.starts_with('&')) {
        const auto value = parseWhole(text);
        if (!value)
            return std::nullopt;
        number.whole = true;
        number.wholeValue = *value;
        return number;
    }

    // Accountants' negatives: "(5)" is −5, with nothing but an optional ₩ inside besides the number.
    if (text.starts_with('(')) {
        if (text.size() < 2 || !text.ends_with(')'))
            return std::nullopt;
        text = text.substr(1, text.size() - 2);
        if (text.starts_with(wonSign))
            text.remove_prefix(wonSign.size());
        if (!parseBody(text, number))
            return std::nullopt;
        number.negative = true;
        return number;
    }

    // One sign at most, before or after ₩, or after the number.
    int signs = takeSign(text, true, number) ? 1 : 0;
    if (text.starts_with(wonSign)) {
        text.remove_prefix(wonSign.size());
        signs += takeSign(text, true, number) ? 1 : 0;
    }
    signs += takeSign(text, false, number) ? 1 : 0;
    if (signs > 1 || !parseBody(text, number))
        return std::nullopt;
    return number;
}

// A finite, non-zero magnitude to 15 significant digits: exactly 15 digits, trailing zeros
// included, and the power of ten of the first one.
struct DecimalForm {
    std::string digits;
    int exponent = 0;
};

DecimalForm decimalForm(double magnitude)
{
    // "d.dddddddddddddde+XXX" at most.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

    DecimalForm form;
    const std::size_t e = text.find('e');
    form.digits += text[0];
    form.digits.append(text.substr(2, e - 2));
    std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.remove_prefix(1);  // to_chars always writes the exponent's sign
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), form.exponent);
    if (negative)
        form.exponent = -form.exponent;
    return form;
}

// Whether digits (without leading zeros) at that power of ten are above the largest double yet at
// most the text numberToText prints for it, "1.79769313486232E+308": that text must read back.
bool isPrintedLargest(std::string_view digits, std::int64_t leadExponent)
{
    static const DecimalForm largest = [] {
        DecimalForm form = decimalForm(std::numeric_limits<double>::max());
        form.digits.resize(form.digits.find_last_not_of('0') + 1);
        return form;
    }();
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    return leadExponent == largest.exponent && digits <= largest.digits;
}

// The magnitude of a decimal number text, correctly rounded by from_chars.
Checked<double> decimalMagnitude(const NumberText &number)
{
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0;
    // Power of ten of the first significant digit.
    const std::int64_t leadExponent = number.integerDigits - 1 - static_cast<std::int64_t>(first) + number.exponent;
    // Doubles reach from about 4.9e-324 to 1.8e308; well outside, the answer is already known.
    if (leadExponent > 400)
        return NumericFault::Overflow;
    if (leadExponent < -400)
        return 0.0;

    std::string cleaned;
    cleaned.reserve(number.digits.size() - first + 8);
    cleaned += number.digits[first];
    if (first + 1 < number.digits.size()) {
        cleaned += '.';
        cleaned.append(number.digits, first + 1);
    }
    cleaned += 'e';
    char exponentText[24];
    const auto exponentEnd = std::to_chars(exponentText, exponentText + sizeof exponentText, leadExponent).ptr;
    cleaned.append(exponentText, exponentEnd);

    double value = 0.0;
    const auto result = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    // Out of range means either too big or too small; the magnitude says which.
    if (result.ec == std::errc::result_out_of_range && leadExponent < 0)
        return 0.0;
    if (result.ec != std::errc() || !std::isfinite(value)) {
        // Past the largest double by less than its own 15-digit rounding: it is the largest.
        if (isPrintedLargest(std::string_view(number.digits).substr(first), leadExponent))
            return std::numeric_limits<double>::max();
        return NumericFault::Overflow;
    }
    return value;
}

std::string exponentText(int exponent)
{
    std::string text = exponent < 0 ? "-" : "+";
    const std::string digits = numberToText(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2)
        text += '0';
    return text + digits;
}

template <typename Int>
Checked<Int> roundToInt(double value)
{
    if (!std::isfinite(value))
        return NumericFault::OutOfRange;
    // By hand, so the answer never depends on the current floating-point rounding mode.
    // value - floor(value) is exact for every double.
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min())
        || rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return NumericFault::OutOfRange;
    return static_cast<Int>(rounded);
}

// The decimal digits of the magnitude times 10^decimals, rounded half away from zero on its
// 15-digit decimal form, so 1.005 gives 101 although the double lies just below 1.005.
std::string scaledDigits(double magnitude, int decimals)
{
    if (magnitude == 0.0)
        return "0";
    const DecimalForm form = decimalForm(magnitude);
    const int kept = form.exponent + decimals + 1;  // digits from the first one to 10^-decimals
    if (kept <= 0)
        return kept == 0 && form.digits[0] >= '5' ? "1" : "0";

    const int available = static_cast<int>(form.digits.size());
    std::string digits = form.digits.substr(0, static_cast<std::size_t>(std::min(kept, available)));
    if (kept > available) {
        digits.append(static_cast<std::size_t>(kept - available), '0');
    } else if (kept < available && form.digits[static_cast<std::size_t>(kept)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    return digits;
}

std::string withGroupSeparators(std::string_view digits)
{
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

bool isNumeric(std::string_view text)
{
    return parseNumber(text).has_value();
}

Checked<double> toNumber(std::string_view text)
{
    const auto number = parseNumber(text);
    if (!number)
        return NumericFault::NotANumber;
    if (number->whole)
        return static_cast<double>(number->wholeValue);
    const Checked<double> magnitude = decimalMagnitude(*number);
    if (!magnitude)
        return magnitude;
    return number->negative ? -*magnitude : *magnitude;
}

std::optional<double> toComparableNumber(std::string_view text)
{
    const auto number = parseNumber(text);
    if (!number)
        return std::nullopt;
    if (number->whole)
        return static_cast<double>(number->wholeValue);
    const Checked<double> magnitude = decimalMagnitude(*number);
    const double value = magnitude ? *magnitude : std::numeric_limits<double>::infinity();
    return number->negative ? -value : value;
}

double floorNumber(double value)
{
    return std::floor(value);
}

Checked<std::int16_t> roundInt16(double value)
{
    return roundToInt<std::int16_t>(value);
}

Checked<std::int32_t> roundInt32(double value)
{
    return roundToInt<std::int32_t>(value);
}

Checked<std::string> numberToText(double value)
{
    if (!std::isfinite(value))
        return NumericFault::Overflow;
    if (value == 0.0)
        return std::string("0");  // −0 too

    DecimalForm form = decimalForm(std::fabs(value));
    const std::size_t lastSignificant = form.digits.find_last_not_of('0');
    form.digits.resize(lastSignificant + 1);

    std::string text = value < 0 ? "-" : "";
    if (form.exponent >= 0 && form.exponent <= 14) {
        const auto integerDigits = static_cast<std::size_t>(form.exponent) + 1;
        if (form.digits.size() <= integerDigits) {
            text += form.digits;
            text.append(integerDigits - form.digits.size(), '0');
        } else {
            text.append(form.digits, 0, integerDigits);
            text += '.';
            text.append(form.digits, integerDigits);
        }
    } else if (form.exponent < 0 && form.exponent >= -4) {
        text += "0.";
        text.append(static_cast<std::size_t>(-form.exponent - 1), '0');
        text += form.digits;
    } else {
        text += form.digits[0];
        if (form.digits.size() > 1) {
            text += '.';
            text.append(form.digits, 1);
        }
        text += 'E';
        text += exponentText(form.exponent);
    }
    return text;
}

Checked<std::string> formatNumber(double value, Pattern pattern)
{
    if (!std::isfinite(value))
        return NumericFault::Overflow;
    const bool hasDecimals = pattern == Pattern::UpToTwoDecimals || pattern == Pattern::TwoDecimals;
    const int decimals = hasDecimals ? 2 : 0;

    std::string digits = scaledDigits(std::fabs(value), decimals);
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const bool roundsToZero = firstNonZero == std::string::npos;
    digits.erase(0, roundsToZero ? digits.size() : firstNonZero);
    if (digits.size() < static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');

    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    // A player sees "-" only on a result that is actually below zero once printed.
    std::string text = value < 0 && !roundsToZero ? "-" : "";
    text += withGroupSeparators(std::string_view(digits).substr(0, integerLength));
    if (hasDecimals) {
        std::string fraction = digits.substr(integerLength);
        if (pattern == Pattern::UpToTwoDecimals) {
            while (!fraction.empty() && fraction.back() == '0')
                fraction.pop_back();
        }
        text += '.';
        text += fraction;
    }
    return text;
}

Checked<double> divide(double a, double b)
{
    if (b == 0.0)
        return NumericFault::DivisionByZero;
    const double quotient = a / b;
    if (!std::isfinite(quotient))
        return NumericFault::Overflow;
    return quotient;
}

}  // namespace vantor
