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
    // Shows a modal message and returns once the player has closed it.
    virtual void showMessage(std::string_view text, MessageKind kind) = 0;
};

// The real one: an application-modal "Vantor" message box with the kind's icon and one OK
// button, centred over the active window (the one whose click showed it), or over the screen
// when no window of the program is active.
class MessageBoxMessenger final : public Messenger {
public:
    void showMessage(std::string_view text, MessageKind kind) override;
};

// The box itself, not yet shown, with Ctrl+C copying it as a text block on every platform. It
// opens centred over its parent window and is destroyed with it.
QMessageBox *createMessageBox(const QString &text, MessageKind kind, QWidget *parent = nullptr);

}  // namespace vantor
