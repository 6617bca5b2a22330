// Clipboard form of a message box.
#include "common/message_text.h"

namespace vantor {

// Builds the copy by appending to one string from top to bottom; title and text go in exactly as
// given, including line breaks inside them.
std::string messageBoxCopyText(std::string_view title, std::string_view text,
                               std::initializer_list<std::string_view> buttonCaptions)
{
    constexpr std::string_view rule = "---------------------------\r\n";
    std::string copy;
    copy += rule;
    copy += title;
    copy += "\r\n";
    copy += rule;
    copy += text;
    copy += "\r\n";
    copy += rule;
    // Captions share one line, so "OK" gives "OK" and three blanks; an empty list leaves that line
    // blank.
    for (std::string_view caption : buttonCaptions) {
        copy += caption;
        copy += "   ";
    }
    copy += "\r\n";
    copy += rule;
    return copy;
}

}  // namespace vantor
