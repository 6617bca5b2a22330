// The program's side of its web page: links opened in a new tab, message boxes without a nested event loop, windows
// kept whole on the page, and the page told when the program ends.
#pragma once

#include "browser/page_font.h"
#include "common/messenger.h"
#include "shell/link_opener.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <string>

class QMessageBox;
class QWidget;

namespace vantor::browser {

// Opens a web address in a new tab of the browser, with no access back to the page. failed runs
// at once when the address is refused (not a web address) or the browser opens no tab (a
// blocker of pop-ups, say).
class TabLinkOpener final : public LinkOpener {
public:
    void open(std::string_view address, std::function<void()> failed) override;
};

// The message box of the program, shown without waiting: the page has one thread, and a
// nested event loop would stop it. The box opens once the click that shows it has been handled
// in full, over every window that click opened, and blocks every other window until the player
// closes it; a second message waits until then, so they come one at a time, in order.
class PageMessenger final : public QObject, public Messenger {
public:
    void showMessage(std::string_view text, MessageKind kind) override;

private:
    struct Pending {
        std::string text;
        MessageKind kind;
    };
    void showNext();

    std::deque<Pending> m_pending;
    QPointer<QMessageBox> m_shown;
    bool m_scheduled = false;
};

// Keeps the windows usable on the page: a window, or a message box, that would stand past an
// edge of the page is moved onto it, title bar first, and a window that a message box blocks
// cannot be closed from its title bar while the box is open. Installed on the application.
class PageWindowKeeper final : public QObject {
public:
    PageWindowKeeper();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Tells the page that the program has ended, so that it can say so, and ends it.
void endProgram();

// When the page asks for it (?probe, which sets VANTOR_PAGE_PROBE), the page reads the program's
// windows through Module.vantorWindows(): a JSON list of the windows on the screen, each with its title, its frame and
// client area on the page, whether a message box blocks it, and its named controls (and a message box's text and
// button) with their place, text and state. What the page test clicks and reads; without the probe an empty list.
std::string windowsOnThePage();

}  // namespace vantor::browser
