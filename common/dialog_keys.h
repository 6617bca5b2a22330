// The keys players know from dialogs, on the plain windows of the suite: Enter presses the
// window's button, Esc closes a window that holds nothing typed, and Enter never ticks a check
// box or selects an option.
#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace vantor {

class DialogKeys final : public QObject {
    Q_OBJECT
public:
    // Watches the window and its check boxes and options (ticks), which it decides Enter for
    // before they see it: under GNOME's theme a check box or option takes Enter as a press of its
    // own and would tick, untick or select.
    DialogKeys(QWidget *window, const QList<QAbstractButton *> &ticks);

    // Enter in any of the boxes presses the button.
    void pressOnEnter(QAbstractButton *button, const QList<QLineEdit *> &boxes);
    // For a window without text boxes: Enter that no control takes for itself (on an option, a
    // check box, a frame, the bare window) presses the button, as a dialog's default button
    // does. A focused button still takes Enter for itself, a multi-line box its line break.
    void pressOnEnterAnywhere(QAbstractButton *button) { m_enterButton = button; }
    // Esc closes the window as its close box does.
    void closeOnEscape() { m_closeOnEscape = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QAbstractButton *m_enterButton = nullptr;
    bool m_closeOnEscape = false;
};

}  // namespace vantor
