// The base of every window of the suite: built from its table, closed through the window manager,
// with the small pieces every window has around it.
#pragma once

#include "common/form_builder.h"

#include <QWidget>

class QAbstractButton;
class QCloseEvent;
class QPlainTextEdit;
class QScrollArea;

namespace vantor {

class DialogKeys;
class Messenger;
class Outcome;
class WaylandHide;
class WindowPlacer;
struct WindowPlacement;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(const WindowTable &table);

    Form &form() { return m_form; }

    // The client area its table gives it.
    QSize formSize() const { return m_formSize; }
    // Takes the size and place it is given (WindowPlacer::place).
    void place(const WindowPlacement &placement);
    // The scroll area around the form, once the window has had to shrink; null until then.
    QScrollArea *scrollArea() const;

    // Run by the window manager right after the window is built, and before it goes away.
    virtual void loadHandler() {}
    virtual void unloadHandler() {}

    // Takes the window off the screen: at once, or on Wayland once the compositor has answered
    // its last frame (within kFrameAnswerWait), with wentAway then. Showing it again in the
    // meantime keeps it.
    void putAway();
    bool beingPutAway() const;
    void setVisible(bool visible) override;

signals:
    // The player closed the window (close box or close button); the manager unloads it.
    void unloadRequested();
    // A window being put away is off the screen.
    void wentAway();

protected:
    void closeEvent(QCloseEvent *event) override;

    // A close button: put away first, then unload.
    void closeByButton();
    // Enter in any text box of the window presses the button.
    void pressOnEnter(QAbstractButton *button);
    // For a window without text boxes: Enter that no control takes for itself presses the
    // button, as a dialog's default button does (DialogKeys::pressOnEnterAnywhere).
    void pressOnEnterAnywhere(QAbstractButton *button);
    // Esc closes the window as its close box does: for a window that holds nothing typed.
    void closeOnEscape();

private:
    // Before the form: the window may be hidden while it is built.
    WaylandHide *m_hide;
    Form m_form;
    QSize m_formSize;
    DialogKeys *m_keys;
    WindowPlacer *m_placer;
};

// Writes a calculation's result into its box in one assignment, or shows its message.
void present(const Outcome &outcome, QPlainTextEdit *resultBox, Messenger &messenger);

}  // namespace vantor
