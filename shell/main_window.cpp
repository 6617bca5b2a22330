// Main menu wiring, all from the menu table: every tool button in one loop.
#include "shell/main_window.h"

#include "common/clickable_label.h"
#include "common/messenger.h"
#include "common/qt_text.h"
#include "common/window_lifecycle.h"
#include "shell/link_launch.h"
#include "shell/link_opener.h"
#include "shell/main_table.h"

#include <QPointer>
#include <QPushButton>

#include <string>

namespace vantor {

MainWindow::MainWindow(const WindowTable &table, Windows &windows, std::vector<std::string_view> closedWithMenu,
                       Messenger &messenger, LinkOpener &links, const AddressSettings &addresses)
    : FormWindow(table), m_windows(windows), m_closedWithMenu(std::move(closedWithMenu))
{
    for (const MenuEntry &entry : kMenuEntries) {
        auto *button = form().get<QPushButton>(entry.button);
        connect(button, &QPushButton::clicked, this, [this, &entry] {
            for (std::string_view window : entry.unloadFirst)
                m_windows.unload(window);
            m_windows.show(entry.target);
        });
    }
    connect(form().get<QPushButton>("Command9"), &QPushButton::clicked, this,
            [&messenger] { messenger.showMessage(kNoticeText, MessageKind::Information); });

    struct Link {
        std::string_view label;
        std::string_view prefix;
        std::string_view shown;
        std::string_view opened;
    };
    for (const Link &link : {Link{"Label1", kMakerBlogPrefix, addresses.makerBlog, addresses.makerBlog},
                             Link{"Label2", kGuildCafePrefix, addresses.guildCafeShown, addresses.guildCafe}}) {
        auto *label = form().get<ClickableLabel>(link.label);
        label->setText(toQString(link.prefix) + toQString(link.shown));
        label->setToolTip(toQString(link.opened));  // in full, should a long address not fit
        // A screen reader names the link by its text and tells where it leads.
        label->setAccessibleDescription(toQString(link.opened));
        connect(label, &ClickableLabel::clicked, this, [this, &links, &messenger, address = link.opened] {
            // A link must never do nothing: when no browser opens it, now or once the desktop's
            // opener gives up, the player gets the address, even with the menu closed by then.
            // The message is the menu's, over the menu, whichever window the player is in by then.
            links.open(address, [menu = QPointer<MainWindow>(this), &messenger, address = std::string(address)] {
                const std::string message = linkNotOpenedMessage(address);
                if (menu)
                    messenger.showMessageFor(*menu, message, MessageKind::Information);
                else
                    messenger.showMessage(message, MessageKind::Information);
            });
        });
    }
}

void MainWindow::unloadHandler()
{
    for (std::string_view window : m_closedWithMenu)
        m_windows.unload(window);
}

}  // namespace vantor
