// The seam through which the main window's links reach the system's browser.
#pragma once

#include <string_view>

namespace vantor {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens a web address without waiting for the browser; anything else is refused.
    virtual void open(std::string_view address) = 0;
};

// On Windows the explorer of %windir% with the quoted address; elsewhere the desktop's handler.
class SystemLinkOpener final : public LinkOpener {
public:
    void open(std::string_view address) override;
};

}  // namespace vantor
