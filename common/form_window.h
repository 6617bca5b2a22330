// The base of every window of the suite: built from its table, closed through the window manager.
#pragma once

#include "common/form_builder.h"

#include <QWidget>

class QAbstractButton;
class QCloseEvent;
class QPlainTextEdit;

namespace vantor {

class Messenger;
class Outcome;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(const FormSpec &table);

    Form &form() { return m_form; }

    // Run by the window manager right after the window is built, and before it goes away.
    virtual void loadHandler() {}
    virtual void unloadHandler() {}

signals:
    // The player closed the window (close box or close button); the manager unloads it.
    void unloadRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

    // A close button: hide first, then unload.
    void closeByButton();
    // Enter in any text box of the window presses the button.
    void pressOnEnter(QAbstractButton *button);
    // Writes a calculation's result into its box in one assignment, or shows its message.
    static void present(const Outcome &outcome, QPlainTextEdit *resultBox, Messenger &messenger);

private:
    Form m_form;
};

}  // namespace vantor
