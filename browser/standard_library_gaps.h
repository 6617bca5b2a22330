// What the browser build's C++ library (emscripten's libc++ 13) lacks of C++20 and the suite
// uses: the floating-point std::to_chars and std::from_chars, and the std::ranges algorithms
// find, find_if, any_of, all_of, count_if, equal and move. The browser build puts this header before every C++
// source (cmake/VantorBrowser.cmake), so the sources stay as they are for every other build,
// whose libraries have them. Each piece stands only while the library lacks it.
#pragma once

#include "browser/float_chars.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>
#include <version>

#if !defined(__cpp_lib_to_chars)
namespace std {

inline to_chars_result to_chars(char *first, char *last, double value)
{
    return vantor::float_chars::toShortest(first, last, value);
}

inline to_chars_result to_chars(char *first, char *last, double value, chars_format format, int precision)
{
    // The suite asks for scientific notation alone; any other format is no call it makes.
    if (format != chars_format::scientific)
        return {last, errc::invalid_argument};
    return vantor::float_chars::toScientific(first, last, value, precision);
}

inline from_chars_result from_chars(const char *first, const char *last, double &value,
                                    chars_format format = chars_format::general)
{
    if (format != chars_format::general)
        return {first, errc::invalid_argument};
    return vantor::float_chars::fromChars(first, last, value);
}

}  // namespace std
#endif

#if !defined(__cpp_lib_ranges)
namespace vantor::ranges_gaps {

// The range forms of the algorithms, with their projections, as std::ranges has them.
struct Find {
    template <std::ranges::input_range R, typename T, typename Projection = std::identity>
    std::ranges::borrowed_iterator_t<R> operator()(R &&range, const T &value, Projection projection = {}) const
    {
        auto it = std::ranges::begin(range);
        for (const auto end = std::ranges::end(range); it != end; ++it) {
            if (std::invoke(projection, *it) == value)
                break;
        }
        return it;
    }
};

struct FindIf {
    template <std::ranges::input_range R, typename Predicate, typename Projection = std::identity>
    std::ranges::borrowed_iterator_t<R> operator()(R &&range, Predicate predicate, Projection projection = {}) const
    {
        auto it = std::ranges::begin(range);
        for (const auto end = std::ranges::end(range); it != end; ++it) {
            if (std::invoke(predicate, std::invoke(projection, *it)))
                break;
        }
        return it;
    }
};

struct AnyOf {
    template <std::ranges::input_range R, typename Predicate, typename Projection = std::identity>
    bool operator()(R &&range, Predicate predicate, Projection projection = {}) const
    {
        return FindIf{}(range, predicate, projection) != std::ranges::end(range);
    }
};

struct AllOf {
    template <std::ranges::input_range R, typename Predicate, typename Projection = std::identity>
    bool operator()(R &&range, Predicate predicate, Projection projection = {}) const
    {
        for (auto &&element : range) {
            if (!std::invoke(predicate, std::invoke(projection, element)))
                return false;
        }
        return true;
    }
};

struct Equal {
    template <std::ranges::input_range R1, std::ranges::input_range R2, typename Predicate = std::ranges::equal_to>
    bool operator()(R1 &&first, R2 &&second, Predicate predicate = {}) const
    {
        auto a = std::ranges::begin(first);
        auto b = std::ranges::begin(second);
        const auto aEnd = std::ranges::end(first);
        const auto bEnd = std::ranges::end(second);
        for (; a != aEnd && b != bEnd; ++a, ++b) {
            if (!std::invoke(predicate, *a, *b))
                return false;
        }
        return a == aEnd && b == bEnd;
    }
};

struct CountIf {
    template <std::ranges::input_range R, typename Predicate, typename Projection = std::identity>
    std::ranges::range_difference_t<R> operator()(R &&range, Predicate predicate, Projection projection = {}) const
    {
        std::ranges::range_difference_t<R> count = 0;
        for (auto &&element : range) {
            if (std::invoke(predicate, std::invoke(projection, element)))
                ++count;
        }
        return count;
    }
};

template <typename In, typename Out>
struct InOutResult {
    In in;
    Out out;
};

struct Move {
    template <std::ranges::input_range R, std::weakly_incrementable Out>
    InOutResult<std::ranges::borrowed_iterator_t<R>, Out> operator()(R &&range, Out out) const
    {
        auto it = std::ranges::begin(range);
        for (const auto end = std::ranges::end(range); it != end; ++it, ++out)
            *out = std::ranges::iter_move(it);
        return {std::move(it), std::move(out)};
    }
};

}  // namespace vantor::ranges_gaps

namespace std::ranges {
inline constexpr vantor::ranges_gaps::Find find{};
inline constexpr vantor::ranges_gaps::FindIf find_if{};
inline constexpr vantor::ranges_gaps::AnyOf any_of{};
inline constexpr vantor::ranges_gaps::AllOf all_of{};
inline constexpr vantor::ranges_gaps::Equal equal{};
inline constexpr vantor::ranges_gaps::CountIf count_if{};
inline constexpr vantor::ranges_gaps::Move move{};
}  // namespace std::ranges
#endif
