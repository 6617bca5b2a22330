// Reading a calculation's fields in order and assembling its result text.
#include "common/outcome.h"

#include "common/number_rules.h"

#include <cassert>

namespace vantor {

std::optional<Outcome> readFields(std::span<const NumericField> fields, std::span<double> values)
{
    assert(fields.size() == values.size());
    for (const NumericField &field : fields) {
        if (!isNumeric(field.text))
            return Outcome::message(std::string(field.message));
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Checked<double> value = toNumber(fields[i].text);
        if (!value)
            return Outcome::numericFault();
        values[i] = *value;
    }
    return std::nullopt;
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
        first = false;
        text += line.label;
        text += *line.number;
    }
    return Outcome::result(std::move(text));
}

}  // namespace vantor
