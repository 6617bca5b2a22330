// The seam through which the main window's links reach the system's browser.
#pragma once

#include <string_view>

namespace vantor {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens a web address without waiting for the browser. False when the address is refused
    // (not a web address) or no browser could be started, so the caller can tell the player.
    [[nodiscard]] virtual bool open(std::string_view address) = 0;
};

// On Windows the explorer of %windir% with the quoted address, and the desktop's handler should
// that fail to start; elsewhere the desktop's handler alone.
class SystemLinkOpener final : public LinkOpener {
public:
    bool open(std::string_view address) override;
};

}  // namespace vantor
