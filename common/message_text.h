// The text a message box puts on the clipboard on Ctrl+C, laid out as Windows message boxes do.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vantor {

// The application title every message box carries.
inline constexpr std::string_view kMessageTitle = "Vantor";
// The caption of the single button of every message box.
inline constexpr std::string_view kOkCaption = "확인";

// Title, text and the button captions between lines of dashes, CR LF after every line; each
// caption is followed by three blanks, as players know it from pasting Windows errors.
std::string messageBoxCopyText(std::string_view title, std::string_view text,
                               std::initializer_list<std::string_view> buttonCaptions);

}  // namespace vantor
