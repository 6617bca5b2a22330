// The seam through which the main window's links reach the system's browser.
#pragma once

#include <QObject>

#include <functional>
#include <string_view>

namespace vantor {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens a web address without waiting for the browser. failed runs once, on the interface
    // thread, when the address is refused (not a web address) or no browser takes it: at once,
    // or later, when the desktop's opener gives up; never when the browser starts.
    virtual void open(std::string_view address, std::function<void()> failed) = 0;
};

// On Windows the explorer of %windir% with the quoted address, and the desktop's handler should
// that fail to start. Elsewhere the desktop's opener, xdg-open from the PATH, with the address
// as its one argument, watched until it ends: it exits with an error when it finds no browser,
// long after it started. Without xdg-open, the desktop's handler.
class SystemLinkOpener final : public LinkOpener {
public:
    SystemLinkOpener();
    // Ends the openers still running (one may wait for the browser it started, which goes on).
    ~SystemLinkOpener() override;
    SystemLinkOpener(const SystemLinkOpener &) = delete;
    SystemLinkOpener &operator=(const SystemLinkOpener &) = delete;

    void open(std::string_view address, std::function<void()> failed) override;

private:
    // The parent of every opener still running.
    QObject m_openers;
};

}  // namespace vantor
