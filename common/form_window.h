// The base of every window of the suite: built from its table, closed through the window manager.
#pragma once

#include "common/form_builder.h"

#include <QWidget>

class QAbstractButton;
class QCloseEvent;
class QKeyEvent;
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
    // For a window without text boxes: Enter that no control takes for itself (on an option, a
    // check box, a frame, the bare window) presses the button, as a dialog's default button
    // does. A focused button still takes Enter for itself, a multi-line box its line break.
    void pressOnEnterAnywhere(QAbstractButton *button);
    void keyPressEvent(QKeyEvent *event) override;
    // Writes a calculation's result into its box in one assignment, or shows its message.
    static void present(const Outcome &outcome, QPlainTextEdit *resultBox, Messenger &messenger);

private:
    Form m_form;
    QAbstractButton *m_enterButton = nullptr;
};

}  // namespace vantor
