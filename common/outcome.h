// What a calculate button gets back from its calculation: the whole result text or one message.
#pragma once

#include "common/checked.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantor {

enum class MessageKind { Error, Information };

struct Message {
    std::string text;
    MessageKind kind = MessageKind::Error;
    friend bool operator==(const Message &, const Message &) = default;
};

// The line break of every result text and multi-line message.
inline constexpr std::string_view kLineBreak = "\r\n";

// Shown when a calculation meets a numeric fault: the values are too large to compute.
inline constexpr std::string_view kNumericFaultMessage = "입력된 값이 너무 커서 계산할 수 없습니다.";

class Outcome {
public:
    static Outcome result(std::string text) { return Outcome(std::move(text), std::nullopt); }
    static Outcome message(std::string text, MessageKind kind = MessageKind::Error)
    {
        return Outcome(std::nullopt, Message{std::move(text), kind});
    }
    static Outcome numericFault() { return message(std::string(kNumericFaultMessage)); }

    bool hasResult() const { return m_result.has_value(); }
    const std::string &resultText() const { return *m_result; }
    const Message &shownMessage() const { return *m_message; }

private:
    Outcome(std::optional<std::string> result, std::optional<Message> message)
        : m_result(std::move(result)), m_message(std::move(message))
    {
    }
    std::optional<std::string> m_result;
    std::optional<Message> m_message;
};

// Why a field fails its check, at its own place in a calculation's order of checks.
enum class FieldRule {
    NotNumeric,               // its text is not a number
    NotNumericOrNegative,     // not a number, or a number below zero
    NotNumericOrNotPositive,  // not a number, or a number of zero or below
    NotNumericOrBeyondInt16,  // not a number, or one that rounds outside −32,768 to 32,767 (a rank)
    // The rules below judge numbers only: a text that is not a number passes them, because an
    // earlier check of the same field names it.
    Negative,    // below zero
    Zero,        // exactly zero
    AboveLimit,  // above the check's limit (the limit itself passes)
};

// One check of a calculate button: the text it looks at, the message shown when it fails, and
// the rule. A field may be checked more than once, under different rules, at different places.
struct FieldCheck {
    std::string_view text;
    std::string_view message;
    FieldRule failsWhen = FieldRule::NotNumeric;
    double limit = 0;  // for AboveLimit
};

// Walks the checks in order and gives the message of the first that fails (the error icon).
// Ranges are judged on the value as typed: a value beyond the range of a double counts as an
// infinity of its sign, so "1e400" is above every limit.
std::optional<Outcome> firstFailedCheck(std::span<const FieldCheck> checks);

// Converts texts that have passed their checks, one value per text; a value beyond the range of
// a double gives the numeric fault message.
std::optional<Outcome> convertTexts(std::span<const std::string_view> texts, std::span<double> values);

// The usual shape, one check per input box: every check in order, then every conversion;
// values[i] is the value of check i's text. The first failure is returned, and then nothing
// may be computed.
std::optional<Outcome> readFields(std::span<const FieldCheck> fields, std::span<double> values);

// The check of one input box, for a calculation whose boxes are checked once each, in the order
// of its window's table: box i by check i.
struct BoxCheck {
    std::string_view message;
    FieldRule failsWhen = FieldRule::NotNumeric;
};

// readFields for that shape: texts[i], the text of box i, checked by checks[i] and converted
// into values[i]. A box past the end of texts counts as empty; texts past the last check are
// not read.
std::optional<Outcome> readBoxes(std::span<const BoxCheck> checks, std::span<const std::string_view> texts,
                                 std::span<double> values);

// One line of a result text: its label and its number already turned into text.
struct ResultLine {
    std::string_view label;
    Checked<std::string> number;
};

// The lines joined by CR LF with none after the last, or the numeric fault if any number failed.
Outcome joinResultLines(std::initializer_list<ResultLine> lines);

}  // namespace vantor
