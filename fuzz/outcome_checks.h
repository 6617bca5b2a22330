// What the calculation fuzz targets check of every outcome, and how they read an input's lines
// as the texts of a window's boxes.
#pragma once

#include "fuzz/fuzz_support.h"

#include "common/number_rules.h"
#include "common/outcome.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::fuzz {

// The texts of the boxes, one a line.
class Boxes {
public:
    explicit Boxes(std::string_view input) : m_lines(lines(input, 64)) {}
    std::string_view operator[](std::size_t i) const { return i < m_lines.size() ? m_lines[i] : std::string_view(); }
    // The texts of a window's first count boxes, in order.
    std::vector<std::string_view> first(std::size_t count) const
    {
        std::vector<std::string_view> texts;
        for (std::size_t i = 0; i < count; ++i)
            texts.push_back((*this)[i]);
        return texts;
    }

private:
    std::vector<std::string_view> m_lines;
};

// What every calculation promises: a box read whose text is no number can only lead to an
// error message; a result is UTF-8 lines joined by CR LF and shows no infinity or NaN; so is a
// message, never empty; and the same texts give the same outcome again.
inline void checkOutcome(const Outcome &outcome, std::span<const std::string_view> fieldsRead,
                         const Outcome *again = nullptr)
{
    const bool allNumeric = std::ranges::all_of(fieldsRead, [](std::string_view t) { return isNumeric(t); });
    if (outcome.hasResult()) {
        const std::string &text = outcome.resultText();
        check(allNumeric, "a result only when every box read is a number", text);
        check(isUtf8(text), "a result is UTF-8", text);
        check(!showsNonFinite(text), "a result shows no inf or nan", text);
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
            check(i > 0 && text[i - 1] == '\r', "result lines end in CR LF", text);
        check(!again || (again->hasResult() && again->resultText() == text), "the same texts, the same result", text);
    } else {
        const Message &message = outcome.shownMessage();
        check(!message.text.empty() && isUtf8(message.text), "a message is UTF-8 text", message.text);
        check(!showsNonFinite(message.text), "a message shows no inf or nan", message.text);
        check(allNumeric || message.kind == MessageKind::Error, "a box that is no number gets an error", message.text);
        check(!again || (!again->hasResult() && again->shownMessage() == message), "the same texts, the same message",
              message.text);
    }
}

inline void checkOutcome(const Outcome &outcome, std::initializer_list<std::string_view> fieldsRead,
                         const Outcome *again = nullptr)
{
    checkOutcome(outcome, std::span<const std::string_view>(fieldsRead.begin(), fieldsRead.size()), again);
}

}  // namespace vantor::fuzz
