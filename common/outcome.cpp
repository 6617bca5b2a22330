// Reading a calculation's fields in order and assembling its result text.
#include "common/outcome.h"

#include "common/number_rules.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace vantor {

namespace {

bool fails(const FieldCheck &check)
{
    // Stays empty when the text is no number. The rules written as !value || ... then fail, while
    // those written as value && ... pass without reading it.
    const std::optional<double> value = toComparableNumber(check.text);
    switch (check.failsWhen) {
    case FieldRule::NotNumeric:
        return !value;
    case FieldRule::NotNumericOrNegative:
        return !value || *value < 0;
    case FieldRule::NotNumericOrNotPositive:
        return !value || *value <= 0;
    case FieldRule::NotNumericOrBeyondInt16:
        return !value || !roundInt16(*value);
    case FieldRule::Negative:
        return value && *value < 0;
    case FieldRule::Zero:
        return value && *value == 0;
    case FieldRule::AboveLimit:
        return value && *value > check.limit;
    }
    // Each rule above returns, so this is reached only with a failsWhen outside the listed rules,
    // which counts as a failure.
    return true;
}

}  // namespace

std::optional<Outcome> firstFailedCheck(std::span<const FieldCheck> checks)
{
    for (const FieldCheck &check : checks) {
        if (fails(check))
            return Outcome::message(std::string(check.message));
    }
    return std::nullopt;
}

std::optional<Outcome> convertTexts(std::span<const std::string_view> texts, std::span<double> values)
{
    assert(texts.size() == values.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Checked<double> value = toNumber(texts[i]);
        if (!value)
            return Outcome::numericFault();
        // Written as the loop goes: when a later text fails, the values before it are already
        // filled and the rest keep what they held.
        values[i] = *value;
    }
    return std::nullopt;
}

std::optional<Outcome> readFields(std::span<const FieldCheck> fields, std::span<double> values)
{
    assert(fields.size() == values.size());
    if (auto failure = firstFailedCheck(fields))
        return failure;
    // Only views of the fields' texts are gathered, so the caller's strings must last through the
    // call.
    std::vector<std::string_view> texts;
    texts.reserve(fields.size());
    for (const FieldCheck &field : fields)
        texts.push_back(field.text);
    return convertTexts(texts, values);
}

std::optional<Outcome> readBoxes(std::span<const BoxCheck> checks, std::span<const std::string_view> texts,
                                 std::span<double> values)
{
    std::vector<FieldCheck> fields;
    fields.reserve(checks.size());
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const std::string_view text = i < texts.size() ? texts[i] : std::string_view();
        // The limit stays 0 because a BoxCheck carries none; AboveLimit here would fail any number
        // above zero, such as 0.5.
        fields.push_back({text, checks[i].message, checks[i].failsWhen});
    }
    return readFields(fields, values);
}

Outcome joinResultLines(std::initializer_list<ResultLine> lines)
{
    std::string text;
    bool first = true;
    for (const ResultLine &line : lines) {
        if (!line.number)
            return Outcome::numericFault();
        if (!first)
            text += kLineBreak;
        // A flag rather than text.empty() keeps the line break even after a first line whose label
        // and number are both empty.
        first = false;
        text += line.label;
        text += *line.number;
    }
    return Outcome::result(std::move(text));
}

}  // namespace vantor
