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

// One input box of a calculation: its current text and the message shown when it is not a number.
struct NumericField {
    std::string_view text;
    std::string_view message;
};

// Tests the fields in order, then converts them all into values (one per field). The first
// field that is not numeric gives its own message; a conversion fault gives the numeric fault
// message. Either way the failure is returned and nothing may be computed.
std::optional<Outcome> readFields(std::span<const NumericField> fields, std::span<double> values);

// One line of a result text: its label and its number already turned into text.
struct ResultLine {
    std::string_view label;
    Checked<std::string> number;
};

// The lines joined by CR LF with none after the last, or the numeric fault if any number failed.
Outcome joinResultLines(std::initializer_list<ResultLine> lines);

}  // namespace vantor
