// The seam through which every window shows its messages; tests pass a recorder instead.
#pragma once

#include "common/outcome.h"

#include <string_view>

class QMessageBox;
class QString;
class QWidget;

namespace vantor {

class Messenger {
public:
    virtual ~Messenger() = default;
    // Shows a modal message and returns once the player has closed it. It belongs to the
    // window whose event shows it: the active one.
    virtual void showMessage(std::string_view text, MessageKind kind) = 0;
    // The same for a message that comes later than the event behind it (a link whose browser
    // gave up seconds after the click): it belongs to owner, whichever window is active by
    // then. A messenger that places no box may take it as showMessage.
    virtual void showMessageFor(QWidget & /*owner*/, std::string_view text, MessageKind kind)
    {
        showMessage(text, kind);
    }
};

// The real one: an application-modal "Vantor" message box with the kind's icon and one OK
// button, centred over the window it belongs to, or over the screen when no window of the
// program is active; above every window of the program, those kept on top included.
class MessageBoxMessenger final : public Messenger {
public:
    void showMessage(std::string_view text, MessageKind kind) override;
    void showMessageFor(QWidget &owner, std::string_view text, MessageKind kind) override;

private:
    void showBox(std::string_view text, MessageKind kind, QWidget *owner);
};

// The box itself, not yet shown, with Ctrl+C copying it as a text block on every platform. It
// opens centred over its parent window and is destroyed with it.
QMessageBox *createMessageBox(const QString &text, MessageKind kind, QWidget *parent = nullptr);

}  // namespace vantor
