// Fuzz target: any text through the numeric test and the conversion, and the numbers that come
// out of it (or out of the input's raw bytes) through every printing form and integer rounding.
#include "common/number_rules.h"
#include "fuzz/fuzz_support.h"

#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace vantor;
using vantor::fuzz::check;

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t countDigits(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    return n;
}

// A text that the rules print must read back: to a value near enough that it prints the same.
double readBack(const std::string &text)
{
    const Checked<double> back = toNumber(text);
    check(back.ok(), "printed text reads back", text);
    return *back;
}

// Within the rounding of 15 significant digits (plus the read-back's own rounding).
bool within15Digits(double printed, double value)
{
    const double slack = 5.2e-15 * std::fabs(value) + std::numeric_limits<double>::denorm_min();
    return std::fabs(printed - value) <= slack;
}

// Plain number text: "-" for negatives only, digits without grouping, at most 15 significant,
// no trailing zero after a point, scientific exactly outside decimal exponents −4 to 14.
void checkPlainText(double value)
{
    const Checked<std::string> printed = numberToText(value);
    if (!std::isfinite(value)) {
        check(!printed.ok() && printed.fault() == NumericFault::Overflow, "non-finite prints as a fault");
        return;
    }
    check(printed.ok(), "a finite value prints");
    const std::string &text = *printed;
    if (value == 0) {
        check(text == "0", "zero, -0 too, prints as 0", text);
        return;
    }
    std::string_view rest = text;
    const bool minus = !rest.empty() && rest.front() == '-';
    if (minus)
        rest.remove_prefix(1);
    check(minus == (value < 0), "a minus sign exactly for negatives", text);

    const std::size_t intDigits = countDigits(rest);
    check(intDigits > 0, "a digit first", text);
    std::string_view mantissa = rest;
    int exponent = 0;
    const std::size_t e = rest.find('E');
    if (e != std::string_view::npos) {
        mantissa = rest.substr(0, e);
        const std::string_view exp = rest.substr(e + 1);
        check(exp.size() >= 3 && (exp[0] == '+' || exp[0] == '-') && countDigits(exp.substr(1)) == exp.size() - 1,
              "exponent: a sign and at least two digits", text);
        exponent = std::stoi(std::string(exp.substr(1)));
        if (exp[0] == '-')
            exponent = -exponent;
        check(intDigits == 1 && mantissa[0] != '0', "scientific: one non-zero digit before the point", text);
        check(exponent < -4 || exponent > 14, "scientific only outside exponents -4 to 14", text);
    }
    std::string_view fraction;
    if (mantissa.size() > intDigits) {
        check(mantissa[intDigits] == '.', "only a point after the digits", text);
        fraction = mantissa.substr(intDigits + 1);
        check(!fraction.empty() && countDigits(fraction) == fraction.size(), "digits after the point", text);
        check(fraction.back() != '0', "no trailing zero after the point", text);
    }
    const std::string_view integer = mantissa.substr(0, intDigits);
    check(intDigits == 1 || integer[0] != '0', "no leading zero", text);
    if (e == std::string_view::npos) {
        if (integer != "0") {
            exponent = static_cast<int>(intDigits) - 1;
        } else {
            check(!fraction.empty(), "zero prints as 0 alone", text);
            exponent = -static_cast<int>(fraction.find_first_not_of('0')) - 1;
        }
        check(exponent >= -4 && exponent <= 14, "plain only for exponents -4 to 14", text);
    }
    std::string significant = std::string(integer) + std::string(fraction);
    significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
    check(significant.size() <= 15, "at most 15 significant digits", text);

    const double back = readBack(text);
    check(within15Digits(back, value), "printed text within its rounding", text);
    check(*numberToText(back) == text, "what reads back prints the same", text);
}

// A pattern: its shape, "-" only on a value that prints as more than zero, and a value within
// the pattern's rounding (and the 15 digits it starts from).
void checkPattern(double value, Pattern pattern)
{
    const Checked<std::string> printed = formatNumber(value, pattern);
    if (!std::isfinite(value)) {
        check(!printed.ok() && printed.fault() == NumericFault::Overflow, "non-finite formats as a fault");
        return;
    }
    check(printed.ok(), "a finite value formats");
    const std::string &text = *printed;
    std::string_view rest = text;
    const bool minus = !rest.empty() && rest.front() == '-';
    if (minus)
        rest.remove_prefix(1);
    check(rest.find_first_of("123456789") != std::string_view::npos || !minus, "no minus sign on zero", text);
    check(!minus || value < 0, "a minus sign only on negatives", text);

    const std::size_t point = rest.find('.');
    const bool hasDecimals = pattern == Pattern::UpToTwoDecimals || pattern == Pattern::TwoDecimals;
    check((point != std::string_view::npos) == hasDecimals, "a point exactly in the decimal patterns", text);
    const std::string_view integer = rest.substr(0, point);
    // "#,###": nothing for 0, else a non-zero digit and groups of three after the first.
    check(integer.empty() || integer[0] != '0', "no leading zero, nothing for a zero integer part", text);
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const bool separator = (integer.size() - i) % 4 == 0;
        check(separator ? integer[i] == ',' : isDigit(integer[i]), "digits grouped by three", text);
    }
    check(integer.empty() || integer[0] != ',', "no separator first", text);
    std::string_view fraction;
    if (hasDecimals) {
        fraction = rest.substr(point + 1);
        check(countDigits(fraction) == fraction.size(), "digits after the point", text);
        if (pattern == Pattern::TwoDecimals)
            check(fraction.size() == 2, "#,###.00 keeps both decimals", text);
        else
            check(fraction.size() <= 2 && (fraction.empty() || fraction.back() != '0'), "#,###.## drops trailing zeros",
                  text);
    }
    if (pattern == Pattern::Grouped)
        check(*formatNumber(value, Pattern::GroupedMillions) == text, "#,###,### prints as #,###", text);

    std::string digits;
    for (char c : integer)
        if (c != ',')
            digits += c;
    if (!fraction.empty())
        digits += "." + std::string(fraction);
    const double magnitude = digits.empty() ? 0.0 : readBack(digits);
    const double unit = hasDecimals ? 0.01 : 1.0;
    const double slack = unit / 2 * (1 + 1e-9) + 5.2e-15 * std::fabs(value);
    check(std::fabs(magnitude - std::fabs(value)) <= slack, "formatted value within its rounding", text);
}

// Round half to even, by the processor's own rounding in its default mode.
template <typename Int>
void checkRounding(double value, const Checked<Int> &rounded)
{
    const double expected = std::nearbyint(value);
    const bool fits = std::isfinite(value) && expected >= std::numeric_limits<Int>::min()
        && expected <= std::numeric_limits<Int>::max();
    check(rounded.ok() == fits, "integer conversion fits exactly when its range holds the rounding");
    if (fits)
        check(static_cast<double>(*rounded) == expected, "integer conversion rounds half to even");
    else
        check(rounded.fault() == NumericFault::OutOfRange, "out of range is OutOfRange");
}

void checkNumber(double value)
{
    checkPlainText(value);
    for (Pattern pattern : {Pattern::Grouped, Pattern::GroupedMillions, Pattern::UpToTwoDecimals, Pattern::TwoDecimals})
        checkPattern(value, pattern);
    checkRounding(value, roundInt16(value));
    checkRounding(value, roundInt32(value));
    if (!std::isnan(value))
        check(floorNumber(value) == std::floor(value), "floor");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::fesetround(FE_TONEAREST);
    const std::string_view text = fuzz::asText(data, size);

    // Accepted text converts or reports that it is too large; refused text is no number.
    const bool numeric = isNumeric(text);
    const Checked<double> number = toNumber(text);
    const std::optional<double> comparable = toComparableNumber(text);
    check(comparable.has_value() == numeric, "comparable exactly for numeric text", text);
    if (numeric) {
        check(number.ok() || number.fault() == NumericFault::Overflow, "numeric text converts or overflows", text);
        if (number.ok()) {
            check(std::isfinite(*number), "a conversion is finite", text);
            check(*comparable == *number, "comparable as converted", text);
            checkNumber(*number);
        } else {
            check(std::isinf(*comparable), "an overflow compares as an infinity", text);
        }
    } else {
        check(!number.ok() && number.fault() == NumericFault::NotANumber, "refused text is NotANumber", text);
    }

    // A hexadecimal or octal whole number is limited by its value, not by its digits: one more
    // leading zero before its first digit changes nothing.
    if (text.size() >= 3 && text[0] == '&' && std::isxdigit(static_cast<unsigned char>(text[2]))) {
        const std::string padded = std::string(text.substr(0, 2)) + "0" + std::string(text.substr(2));
        const Checked<double> same = toNumber(padded);
        check(isNumeric(padded) == numeric, "a leading zero after &H or &O keeps the text numeric", padded);
        check(same.ok() == number.ok() && (!same.ok() || *same == *number), "a leading zero keeps the value", padded);
    }

    // Any double at all, infinities, NaNs and subnormals included, from the input's first bytes.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkNumber(raw);
    }
    return 0;
}
