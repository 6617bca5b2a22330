// Which addresses may reach a browser, how Windows is asked to open one, and what the player
// is told when no browser starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

// Whether the build's address rule (cmake/VantorWebAddress.cmake) accepts the address: an http
// or https address with a plain host name (no number for a host) and none of the characters a
// browser launch would misread. The only kind the program hands to a browser. Checked in one
// pass over the bytes, in time and stack that do not grow with the address.
bool isWebAddress(std::string_view address);

// Started directly, never through a shell: the program and its one native argument.
struct BrowserLaunch {
    std::string program;
    std::string argument;
    friend bool operator==(const BrowserLaunch &, const BrowserLaunch &) = default;
};

// On Windows the explorer of the Windows folder (from %windir%) opens the address, given in
// double quotes as its only argument. Nothing for an empty %windir% or a refused address.
std::optional<BrowserLaunch> windowsBrowserLaunch(std::string_view windir, std::string_view address);

// The information message of a link whose browser did not start: what happened, and the
// address on a line of its own, so the player can copy it and open it by hand.
std::string linkNotOpenedMessage(std::string_view address);

}  // namespace vantor
