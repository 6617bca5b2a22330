// The base of every window of the suite: built from its table, closed through the window manager.
#pragma once

#include "common/form_builder.h"
#include "common/window_placement.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

class QAbstractButton;
class QCloseEvent;
class QKeyEvent;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QWindow;

namespace vantor {

class Messenger;
class Outcome;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(const WindowTable &table);

    Form &form() { return m_form; }

    // The client area its table gives it.
    QSize formSize() const { return m_formSize; }
    // Takes the size and place it is given: the placement's client area, its form in a scroll
    // area where the placement scrolls (for a screen with less room), and its frame's corner
    // where the placement puts it. A resizable placement may be resized up to the form's size.
    void place(const WindowPlacement &placement);
    // The scroll area around the form, once the window has had to shrink; null until then.
    QScrollArea *scrollArea() const { return m_scrollArea; }

    // Run by the window manager right after the window is built, and before it goes away.
    virtual void loadHandler() {}
    virtual void unloadHandler() {}

    // Takes the window off the screen: at once, or on Wayland once the compositor has answered
    // its last frame (within kFrameAnswerWait), with wentAway then. Showing it again in the
    // meantime keeps it.
    void putAway();
    bool beingPutAway() const { return m_puttingAway; }
    void setVisible(bool visible) override;

signals:
    // The player closed the window (close box or close button); the manager unloads it.
    void unloadRequested();
    // A window being put away is off the screen.
    void wentAway();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // A close button: put away first, then unload.
    void closeByButton();
    // Enter in any text box of the window presses the button.
    void pressOnEnter(QAbstractButton *button);
    // For a window without text boxes: Enter that no control takes for itself (on an option, a
    // check box, a frame, the bare window) presses the button, as a dialog's default button
    // does. A focused button still takes Enter for itself, a multi-line box its line break.
    // Decided before the focused check box or option sees the key, so that it holds under
    // every platform theme, GNOME's too, whose buttons take Enter as a press key.
    void pressOnEnterAnywhere(QAbstractButton *button);
    // Esc closes the window as its close box does: for a window that holds nothing typed.
    void closeOnEscape() { m_closeOnEscape = true; }
    void keyPressEvent(QKeyEvent *event) override;
    // Enter and the arrow keys on the window's check boxes and options, before they see them.
    // Enter never ticks or selects one, in any window. On an option of an array (op(0) to
    // op(5)) Right and Down select the next one in the array's order, Left and Up the one
    // before, round at the ends, as an option group does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void putFormInScrollArea();
    // Ends a wait for the frame; the window stays as it is.
    void stopWaitingForFrame();
    // Moves to the next (forward) or previous option of the array that holds option, wrapping
    // at its ends, and selects it; false for an option of no array.
    bool stepInOptionArray(QRadioButton *option, bool forward);

    // Before the form: its controls' arrival is already an event of the window.
    bool m_puttingAway = false;
    Form m_form;
    QAbstractButton *m_enterButton = nullptr;
    bool m_closeOnEscape = false;
    QSize m_formSize;
    QScrollArea *m_scrollArea = nullptr;
    bool m_sizable;
    // The native window whose frame is awaited, and the wait's end where none is answered.
    QPointer<QWindow> m_awaitedNative;
    QTimer m_frameAnswerTimer;
};

// How long a window being put away waits for its frame to be answered: a compositor answers
// none for a window it does not draw (minimised, say), and the toolkit gives up on a frame
// after as long.
inline constexpr std::chrono::milliseconds kFrameAnswerWait{100};

// Whether the program runs on a Wayland compositor.
bool onWayland();

// Writes a calculation's result into its box in one assignment, or shows its message.
void present(const Outcome &outcome, QPlainTextEdit *resultBox, Messenger &messenger);

}  // namespace vantor
