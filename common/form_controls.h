// The widget classes behind the builder's kinds, where Qt's own differ from classic form controls.
#pragma once

#include "common/window_table.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

class QComboBox;
class QStyleOptionButton;
class QStyleOptionFrame;

namespace vantor {

// A command button that Enter presses as well as Space, in any window, not only in dialogs. A
// caption too long for one line breaks at its blanks into centred lines, as on classic buttons.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // Whether the caption is too long for one line and is drawn in several.
    bool wrapsCaption() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionRoom(const QStyleOptionButton &option) const;
};

// A check box that reacts to a click anywhere inside its rectangle, as players know them; with
// word wrap its caption breaks into lines inside a taller box.
class FormCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    void setWordWrap(bool on);
    bool wordWrap() const { return m_wordWrap; }

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_wordWrap = false;
};

// A text box that draws its text close to a thin border, as classic forms do: a narrow box
// shows a design text like "119.20" whole. The style's own frame is one pixel wide, and the text
// starts right inside it. The frame is drawn first and the text over it, as some styles (Breeze,
// Adwaita) fill the whole box as they draw its frame.
class FormTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FormTextBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void initStyleOption(QStyleOptionFrame *option) const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void keepTextInsideFrame();

    // While the line edit draws the text over the box's frame and background, already drawn.
    bool m_drawingText = false;
};

// An option button that reacts anywhere inside its rectangle; the option buttons of one parent
// exclude each other.
class FormOptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override;
};

// A frame whose caption sits on its top border line, the line running through the caption's
// middle; the controls inside keep their places from the frame's outer corner.
class FormFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // Where the caption is drawn: on the border line, from a little inside the left edge to
    // the right edge's corner; a longer caption is cut there.
    QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The picture of a picture button, drawn crisply at any screen density.
QIcon pictureIcon(Picture picture);
// Its size in logical pixels.
QSize pictureSize(Picture picture);

// Fills an editable drop-down list and keeps the text it showed: adding the first item to an
// empty list would otherwise replace that text.
void addItemsKeepingText(QComboBox *box, const QStringList &items);

}  // namespace vantor
