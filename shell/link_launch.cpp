// Address checks, the Windows launch line and the fallback message for the main window's links.
#include "shell/link_launch.h"

#include "common/outcome.h"

#include <algorithm>
#include <cctype>

namespace vantor {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char actual) {
               return std::tolower(static_cast<unsigned char>(actual)) == wanted;
           });
}

}  // namespace

bool isWebAddress(std::string_view address)
{
    std::string_view rest;
    if (startsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (startsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/')
        return false;
    // A quote would end the quoted argument early, and a backslash before the closing quote
    // would escape it; blanks and controls have no place in an address. The build settings
    // refuse the same characters.
    return std::ranges::none_of(rest, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == '"' || c == '\\';
    });
}

std::optional<BrowserLaunch> windowsBrowserLaunch(std::string_view windir, std::string_view address)
{
    if (windir.empty() || !isWebAddress(address))
        return std::nullopt;
    std::string program(windir);
    if (program.back() != '\\' && program.back() != '/')
        program += '\\';
    program += "explorer.exe";
    return BrowserLaunch{std::move(program), "\"" + std::string(address) + "\""};
}

std::string linkNotOpenedMessage(std::string_view address)
{
    std::string message = "웹 브라우저를 열 수 없습니다.";
    message += kLineBreak;
    message += "아래 주소를 복사해서 브라우저에서 직접 열어 주세요.";
    message += kLineBreak;
    message += address;
    return message;
}

}  // namespace vantor
