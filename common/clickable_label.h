// A label that works as a link: clicked, or reached with Tab and pressed with Enter or Space.
#pragma once

#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace vantor {

// Screen readers announce it as a link, named by its text; its accessible description says
// where it leads. It joins the tab order but takes no focus from a mouse click, so a click
// leaves the focus where the player had it.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr);

    // What a click, Enter or Space does; also the screen reader's press action.
    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace vantor
