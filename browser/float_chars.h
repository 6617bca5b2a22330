// Reading and writing doubles as std::from_chars and std::to_chars do, through the C library's
// exact conversions, for a standard library that has no floating-point <charconv> (the browser's).
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace vantor::float_chars {

namespace detail {

// A double as printf's "%.*e" writes it, taken apart: its sign, its significant digits (one
// before the point, precision after it) and the power of ten of the first. The C library's
// conversion is exact and rounds half to even; only the decimal point is the locale's, and it
// is skipped here.
struct Scientific {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

inline Scientific scientific(double value, int precision)
{
    // A double's exact value has at most 767 significant digits: any further ones are zeros.
    constexpr int kExactDigits = 800;
    const int printed = std::min(precision < 0 ? 6 : precision, kExactDigits);
    char buffer[kExactDigits + 16];  // "-d." and "e-308" around the digits
    const int size = std::snprintf(buffer, sizeof buffer, "%.*e", printed, value);
    const std::string_view text(buffer, static_cast<std::size_t>(std::clamp(size, 0, kExactDigits + 15)));

    Scientific form;
    std::size_t i = 0;
    if (text[i] == '-') {
        form.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            form.digits += text[i];
    }
    form.digits.append(static_cast<std::size_t>(std::max(precision - printed, 0)), '0');
    form.exponent = std::atoi(buffer + i + 1);
    return form;
}

// Writes text at first if it fits before last.
inline std::to_chars_result put(char *first, char *last, std::string_view text)
{
    if (text.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    for (char c : text)
        *first++ = c;
    return {first, std::errc()};
}

// "inf", "-inf", "nan" or "-nan", as to_chars spells them.
inline std::string_view nonFinite(double value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    return value < 0 ? "-inf" : "inf";
}

inline std::string exponentPart(int exponent)
{
    std::string text = exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

// The digits "ddd" (no point) with the power of ten of the first, for strtod: no decimal point,
// so no locale can change how it reads.
inline double readDigits(bool negative, const std::string &digits, std::int64_t leadExponent)
{
    std::string text = negative ? "-" : "";
    text += digits;
    text += 'e';
    text += std::to_string(leadExponent - static_cast<std::int64_t>(digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// Adds one unit in the last place to a digit string; false when it carried out of the first.
inline bool incremented(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

}  // namespace detail

// std::to_chars(first, last, value, std::chars_format::scientific, precision).
inline std::to_chars_result toScientific(char *first, char *last, double value, int precision)
{
    if (!std::isfinite(value))
        return detail::put(first, last, detail::nonFinite(value));
    const detail::Scientific form = detail::scientific(value, precision);
    std::string text = form.negative ? "-" : "";
    text += form.digits[0];
    if (form.digits.size() > 1) {
        text += '.';
        text.append(form.digits, 1);
    }
    text += detail::exponentPart(form.exponent);
    return detail::put(first, last, text);
}

// std::to_chars(first, last, value): the fewest significant digits that read back as value,
// the one nearest to it among those, in fixed or scientific notation, whichever is shorter
// (fixed when both are as long).
inline std::to_chars_result toShortest(char *first, char *last, double value)
{
    if (!std::isfinite(value))
        return detail::put(first, last, detail::nonFinite(value));
    const bool negative = std::signbit(value);
    const std::string sign = negative ? "-" : "";
    if (value == 0)
        return detail::put(first, last, sign + "0");

    // The nearest n-digit decimal reads back whenever any n-digit one does, except at a power of
    // two, whose next double below lies closer than its next one above: there the nearest, below
    // value, may fail where the next one up reads back. (One above value that
    // fails is farther from value than the doubles' midpoint on that side, and the next one down
    // is farther still, on the side where they lie closer: it fails too.)
    std::string digits;
    int exponent = 0;
    for (int precision = 0; precision <= 16 && digits.empty(); ++precision) {
        const detail::Scientific form = detail::scientific(value, precision);
        const double nearest = detail::readDigits(negative, form.digits, form.exponent);
        if (nearest == value) {
            digits = form.digits;
            exponent = form.exponent;
        } else if (std::fabs(nearest) < std::fabs(value)) {
            std::string above = form.digits;
            int aboveExponent = form.exponent;
            if (!detail::incremented(above)) {
                above.insert(above.begin(), '1');
                above.pop_back();
                ++aboveExponent;
            }
            if (detail::readDigits(negative, above, aboveExponent) == value) {
                digits = above;
                exponent = aboveExponent;
            }
        }
    }
    if (digits.empty()) {
        const detail::Scientific form = detail::scientific(value, 16);
        digits = form.digits;
        exponent = form.exponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    const auto count = static_cast<int>(digits.size());
    std::string scientificText = sign + digits[0];
    if (count > 1)
        scientificText += "." + digits.substr(1);
    scientificText += detail::exponentPart(exponent);

    std::string fixedText = sign;
    if (exponent < 0) {
        fixedText += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        // A whole number is written with every digit of its exact value, as "%.0f" does: as long
        // as the shortest digits with zeros after them, and the zeros are not always its digits.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        fixedText += whole;
    } else {
        fixedText += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "."
            + digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return detail::put(first, last, fixedText.size() <= scientificText.size() ? fixedText : scientificText);
}

// std::from_chars(first, last, value) for decimal text: an optional "-", digits with an
// optional point among them (at least one digit), and an optional exponent ("e" or "E", an
// optional sign, digits). Correctly rounded; result_out_of_range, value untouched, where the
// value lies beyond the largest double or rounds to zero. Text spelling an infinity or NaN is
// not read (invalid_argument): nothing here gives such text.
inline std::from_chars_result fromChars(const char *first, const char *last, double &value)
{
    const char *p = first;
    const bool negative = p != last && *p == '-';
    if (negative)
        ++p;
    std::string digits;
    std::int64_t pointShift = 0;  // digits after the point
    bool anyDigit = false;
    bool afterPoint = false;
    for (; p != last; ++p) {
        if (*p >= '0' && *p <= '9') {
            anyDigit = true;
            // Leading zeros say nothing about the value; later ones keep their place.
            if (!digits.empty() || *p != '0')
                digits += *p;
            if (afterPoint)
                ++pointShift;
        } else if (*p == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return {first, std::errc::invalid_argument};

    std::int64_t exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        const bool negativeExponent = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+'))
            ++q;
        if (q != last && *q >= '0' && *q <= '9') {
            // Far beyond any double's range the exponent only needs to stay there.
            for (; q != last && *q >= '0' && *q <= '9'; ++q) {
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (*q - '0');
            }
            if (negativeExponent)
                exponent = -exponent;
            p = q;
        }
    }

    if (digits.empty()) {
        value = negative ? -0.0 : 0.0;
        return {p, std::errc()};
    }
    // The first significant digit's place: the digits before the point, less the leading zeros.
    const std::int64_t leadExponent = static_cast<std::int64_t>(digits.size()) - 1 - pointShift + exponent;
    const double read = detail::readDigits(negative, digits, leadExponent);
    if (std::isinf(read) || read == 0)
        return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

}  // namespace vantor::float_chars
