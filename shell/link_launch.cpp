// Address checks, the Windows launch line and the fallback message for the main window's links.
#include "shell/link_launch.h"

#include "common/outcome.h"

#include <algorithm>
#include <cstddef>

namespace vantor {

namespace {

// The rule's bounds, as cmake/VantorWebAddress.cmake sets them.
constexpr std::size_t kLongestWebAddress = 2000;
constexpr std::size_t kLongestHostLabel = 63;
constexpr std::string_view kHostLabelBytes = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A byte the path, query or fragment may hold as it is: not a blank, a control character, a
// quote or one of % < > \ ^ ` { | } ("%" only starts an escape). Bytes beyond ASCII pass.
bool isPlainAddressByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f && std::string_view("\"%<>\\^`{|}").find(c) == std::string_view::npos;
}

// A label the toolkit and the browsers read as a number, making the host an IPv4 address.
bool isNumericLabel(std::string_view label)
{
    if (label.size() >= 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X'))
        return std::ranges::all_of(label.substr(2), isHexDigit);
    return std::ranges::all_of(label, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether text starts with prefix, ASCII letters in either case.
bool startsWithAnyCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::ranges::equal(text.substr(0, prefix.size()), prefix,
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; });
}

}  // namespace

bool isWebAddress(std::string_view address)
{
    // One pass over the bytes, in the order the address is written; nothing recurses, so an
    // address of any length is judged in its own time and stack.
    if (address.size() > kLongestWebAddress)
        return false;
    std::string_view rest = address;
    if (startsWithAnyCase(rest, "https://"))
        rest.remove_prefix(8);
    else if (startsWithAnyCase(rest, "http://"))
        rest.remove_prefix(7);
    else
        return false;

    // The host: labels between dots, up to the end or the first "/", "?" or "#".
    std::string_view label;
    while (true) {
        const std::size_t end = std::min(rest.find_first_not_of(kHostLabelBytes), rest.size());
        label = rest.substr(0, end);
        if (label.empty() || label.size() > kLongestHostLabel || !isAsciiLetterOrDigit(label.front())
            || !isAsciiLetterOrDigit(label.back()))
            return false;
        rest.remove_prefix(end);
        if (rest.empty() || rest.front() != '.')
            break;
        rest.remove_prefix(1);
    }
    if (isNumericLabel(label))
        return false;
    if (rest.empty())
        return true;
    if (rest.front() != '/' && rest.front() != '?' && rest.front() != '#')
        return false;

    // The path, query and fragment, with "%" only before two hexadecimal digits.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '%') {
            if (i + 2 >= rest.size() || !isHexDigit(rest[i + 1]) || !isHexDigit(rest[i + 2]))
                return false;
            i += 2;
        } else if (!isPlainAddressByte(rest[i])) {
            return false;
        }
    }
    return true;
}

std::optional<BrowserLaunch> windowsBrowserLaunch(std::string_view windir, std::string_view address)
{
    if (windir.empty() || !isWebAddress(address))
        return std::nullopt;
    BrowserLaunch launch;
    launch.program.reserve(windir.size() + 13);
    launch.program.append(windir);
    if (launch.program.back() != '\\' && launch.program.back() != '/')
        launch.program.push_back('\\');
    launch.program.append("explorer.exe");
    // Built by appending: for "\"" + std::string(address) g++ 12 at -O2 warns, wrongly, of
    // overlapping copies.
    launch.argument.reserve(address.size() + 2);
    launch.argument.push_back('"');
    launch.argument.append(address);
    launch.argument.push_back('"');
    return launch;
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
