// The seam through which the main window's links reach the system's browser.
#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <set>
#include <string>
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
//
// Bounded however often the player clicks: a link whose opener still runs (or whose failure is
// being told) starts nothing, so there is at most one opener per link. failed runs from the
// event loop, never inside open or the start of an opener (one that fails at once, for want of
// descriptors or processes, is a failure like any other), and one failure at a time: the next
// waits until the one before has returned, its message closed.
class SystemLinkOpener final : public LinkOpener {
public:
    SystemLinkOpener();
    // Ends the openers still running (one may wait for the browser it started, which goes on).
    ~SystemLinkOpener() override;
    SystemLinkOpener(const SystemLinkOpener &) = delete;
    SystemLinkOpener &operator=(const SystemLinkOpener &) = delete;

    void open(std::string_view address, std::function<void()> failed) override;

private:
    struct Failure {
        std::string address;
        std::function<void()> failed;
    };
    // The link is free again: its opener ended well.
    void opened(const std::string &address);
    // Its failure is told once the event loop gets to it, after those before it.
    void failedToOpen(const std::string &address, std::function<void()> failed);
    void tellFailures();

    // The links whose opener runs or whose failure waits or is being told.
    std::set<std::string, std::less<>> m_busy;
    std::deque<Failure> m_failures;
    bool m_telling = false;
    // The parent of every opener still running, and of the calls queued to the event loop.
    QObject m_openers;
};

}  // namespace vantor
