// What the fuzz targets share: a broken promise aborts the run with a line saying which, and an
// input is taken apart into the lines that stand for texts or actions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace vantor::fuzz {

[[noreturn]] inline void fail(std::string_view promise, std::string_view detail = {})
{
    std::fprintf(stderr, "broken promise: %.*s [%.*s]\n", static_cast<int>(promise.size()), promise.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void check(bool kept, std::string_view promise, std::string_view detail = {})
{
    if (!kept)
        fail(promise, detail);
}

inline std::string_view asText(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

// The input's lines, at most maxLines of them; a last line without its line feed counts too.
inline std::vector<std::string_view> lines(std::string_view input, std::size_t maxLines)
{
    std::vector<std::string_view> result;
    while (!input.empty() && result.size() < maxLines) {
        const std::size_t end = input.find('\n');
        result.push_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return result;
}

// What a printed number must never show: the C library's words for an infinity or a NaN.
inline bool showsNonFinite(std::string_view text)
{
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const auto lower = [&](std::size_t j) { return static_cast<char>(text[i + j] | 0x20); };
        if ((lower(0) == 'i' && lower(1) == 'n' && lower(2) == 'f')
            || (lower(0) == 'n' && lower(1) == 'a' && lower(2) == 'n'))
            return true;
    }
    return false;
}

// Well-formed UTF-8: what every text the program makes must be.
inline bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size())
            return false;
        for (std::size_t j = 1; j <= extra; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace vantor::fuzz
