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

// The real one: a modal "Vantor" message box with the kind's icon and one OK button.
class MessageBoxMessenger final : public Messenger {
public:
    void showMessage(std::string_view text, MessageKind kind) override;
};

// The box itself, not yet shown, with Ctrl+C copying it as a text block on every platform.
QMessageBox *createMessageBox(const QString &text, MessageKind kind, QWidget *parent = nullptr);

}  // namespace vantor
