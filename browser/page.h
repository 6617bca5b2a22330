// The program's side of its web page: links opened in a new tab, message boxes without a nested
// event loop, windows kept whole on the page, the page told when the program ends, and the probe
// through which the page test reads the windows.
#pragma once

#include "browser/page_font.h"
#include "common/messenger.h"
#include "shell/link_opener.h"

#include <QList>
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

// Keeps the windows usable on the page: every window with its title bar and close box (the
// page's platform would show them full screen, without either), a window or a message box that
// would stand past an edge of the page, as it opens or as the page grows smaller, moved onto it,
// title bar first, a message box centred over its window, the keys given to the window in front
// when one closes, and no window that a message box blocks closed from its title bar. Knows the
// window in front. Installed on the application.
class PageWindowKeeper final : public QObject {
public:
    PageWindowKeeper();

    // The window in front, message boxes aside: the one last shown or brought to the front
    // among those still on the page; null when there is none.
    QWidget *front() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void keepOnThePage(QWidget &window);
    void toFront(QWidget *window);

    // The windows on the page as they came to the front, the front one last.
    QList<QPointer<QWidget>> m_stack;
};

// The message box of the program, shown without waiting: the page has one thread, and a
// nested event loop would stop it. The box opens once the click that shows it has been handled
// in full, over the window in front then (a window that click opened, such as a class chooser
// that shows its hint as it loads), and blocks every other window until the player closes it;
// a second message waits until then, so they come one at a time, in order.
class PageMessenger final : public QObject, public Messenger {
public:
    explicit PageMessenger(const PageWindowKeeper &keeper);

    void showMessage(std::string_view text, MessageKind kind) override;

private:
    struct Pending {
        std::string text;
        MessageKind kind;
    };
    void scheduleNext();
    void showNext();

    const PageWindowKeeper &m_keeper;
    std::deque<Pending> m_pending;
    QPointer<QMessageBox> m_shown;
    bool m_scheduled = false;
};

// Tells the page that the program has ended, so that it can say so, and ends it.
void endProgram();

// Whether a window of the program stands at that point of the page (within the 5 pixels around
// its frame that the page's platform counts as its own). The page keeps a pointer that is on
// none from the program (Module.vantorWindowAt): the page's platform (Qt 6.4) then hands the
// event to the window last pointed at, or to none once that one has gone, and warns of it.
bool windowAt(int x, int y);

// When the page asks for it (?probe, which sets VANTOR_PAGE_PROBE), the page reads the program's
// windows through Module.vantorWindows(): a JSON list of the windows on the screen, each with
// its name, title, font, frame and client area on the page, whether it is in front and whether a
// message box blocks it, and its named controls (and a message box's text and button) with their
// place, text, state and focus. What the page test clicks and reads; without the probe an empty list.
std::string windowsOnThePage();

}  // namespace vantor::browser
