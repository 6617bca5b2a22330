// Gives a window the size and place a placement says, and puts its form in a scroll area once
// the window is smaller than its form.
#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

namespace vantor {

struct WindowPlacement;

class WindowPlacer final : public QObject {
    Q_OBJECT
public:
    // The window's form is formSize; a sizable window may take any size.
    WindowPlacer(QWidget *window, QSize formSize, bool sizable);

    // The placement's client area, the form in a scroll area where the placement scrolls (for a
    // screen with less room), and the frame's corner where the placement puts it. A resizable
    // placement may be resized up to the form's size.
    void place(const WindowPlacement &placement);
    // The scroll area around the form, once the window has had to shrink; null until then.
    QScrollArea *scrollArea() const { return m_scrollArea; }

protected:
    // The scroll area keeps the window's size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void putFormInScrollArea();

    QWidget *m_window;
    QSize m_formSize;
    bool m_sizable;
    QScrollArea *m_scrollArea = nullptr;
};

}  // namespace vantor
