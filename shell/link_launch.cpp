// Address checks, the Windows launch line and the fallback message for the main window's links.
#include "shell/link_launch.h"

#include "common/outcome.h"
#include "shell/addresses.h"

#include <regex>

namespace vantor {

bool isWebAddress(std::string_view address)
{
    // The build's own rule, so that every address the build took opens, and nothing else does.
    static const WebAddressRule rule = builtInWebAddressRule();
    static const std::regex pattern(rule.pattern.begin(), rule.pattern.end(), std::regex::ECMAScript);
    // No build setting can hold a NUL, which would cut the argument short; the length bound
    // also keeps the match's recursion shallow.
    return address.size() <= rule.maxLength && address.find('\0') == std::string_view::npos
        && std::regex_match(address.begin(), address.end(), pattern);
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
