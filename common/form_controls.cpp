// Classic form behaviour on Qt widgets: whole-rectangle clicks, Enter on buttons, frames, pictures.
#include "common/form_controls.h"

#include <QComboBox>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>

namespace vantor {

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // Qt presses a button on Enter only inside a dialog; every window of the suite is a plain one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QRect CommandButton::captionRoom(const QStyleOptionButton &option) const
{
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool CommandButton::wrapsCaption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return !option.text.isEmpty() && option.icon.isNull()
        && fontMetrics().horizontalAdvance(option.text) > captionRoom(option).width();
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    if (!wrapsCaption()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The style draws the bevel and the focus alone; the caption then wraps inside it.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionRoom(option), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

void FormCheckBox::setWordWrap(bool on)
{
    m_wordWrap = on;
    update();
}

bool FormCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void FormCheckBox::paintEvent(QPaintEvent *event)
{
    if (!m_wordWrap) {
        QCheckBox::paintEvent(event);
        return;
    }
    // The style draws the indicator alone; the caption then wraps in the room beside it.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    const bool focused = option.state & QStyle::State_HasFocus;
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_CheckBox, option);

    const QRect room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.drawItemText(room, flags, palette(), isEnabled(), caption, QPalette::WindowText);
    if (focused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(room, flags, caption).adjusted(-1, 0, 1, 0).intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

namespace {

// The frame's width in logical pixels.
constexpr int kTextBoxFrame = 1;
// Qt's line edit keeps two pixels of its own between its contents and the text; the negative
// margins give them back, so the text starts right inside the frame.
constexpr int kLineEditPadding = 2;

}  // namespace

FormTextBox::FormTextBox(QWidget *parent) : QLineEdit(parent)
{
    // The box draws its frame itself, one pixel wide, where the style's line edit frame would
    // take room from a narrow box's text.
    setFrame(false);
    keepTextInsideFrame();
}

void FormTextBox::keepTextInsideFrame()
{
    // A style may keep room of its own around a line edit's text even without a frame (Adwaita
    // several pixels at each side), where a narrow box has none: the margins give it back, so that
    // the text starts right inside the frame under every style.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect box = rect();
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int margin = kTextBoxFrame - kLineEditPadding;
    const QMargins wanted(margin - (contents.left() - box.left()), -(contents.top() - box.top()),
                          margin - (box.right() - contents.right()), -(box.bottom() - contents.bottom()));
    if (textMargins() != wanted)
        setTextMargins(wanted);
}

void FormTextBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    keepTextInsideFrame();
}

void FormTextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        keepTextInsideFrame();
}

void FormTextBox::initStyleOption(QStyleOptionFrame *option) const
{
    QLineEdit::initStyleOption(option);
    // The line edit fills its background before the text; here that would cover the frame.
    if (m_drawingText)
        option->palette.setBrush(QPalette::Base, Qt::NoBrush);
}

void FormTextBox::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        QStyleOptionFrame option;
        initStyleOption(&option);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        option.lineWidth = kTextBoxFrame;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
    }
    // Then the text, the selection and the cursor over them, clipped to the box's inside.
    m_drawingText = true;
    QLineEdit::paintEvent(event);
    m_drawingText = false;
}

bool FormOptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

namespace {

// Where a frame's caption starts on its border line, and the space left on either side of it.
constexpr int kFrameCaptionLeft = 8;
constexpr int kFrameCaptionPadding = 2;

}  // namespace

void FormFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The border runs through the middle of the caption's line, as on classic frames; with no
    // caption it stands where it would with one, so the controls keep the same clearance.
    const int lineY = metrics.height() / 2;
    const QRect border(0, lineY, width() - 1, height() - lineY - 1);
    // An etched line: shadow, then light one pixel in.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    // The border line breaks for the caption, with a little space on either side of it.
    const QRect room = captionRoom();
    const QRect gap(
        room.left() - kFrameCaptionPadding, 0,
        std::min(metrics.horizontalAdvance(caption) + 2 * kFrameCaptionPadding, room.width() + kFrameCaptionPadding),
        metrics.height());
    painter.fillRect(gap, palette().brush(QPalette::Window));
    style()->drawItemText(&painter, gap.adjusted(kFrameCaptionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          palette(), isEnabled(), caption, QPalette::WindowText);
}

QRect FormFrame::captionRoom() const
{
    return {kFrameCaptionLeft + kFrameCaptionPadding, 0, width() - kFrameCaptionLeft - 2 - kFrameCaptionPadding,
            fontMetrics().height()};
}

namespace {

void drawPicture(QPainter &painter, const QRectF &area, Picture picture, QIcon::Mode mode)
{
    if (picture == Picture::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool disabled = mode == QIcon::Disabled;
    const qreal unit = area.width() / 18.0;
    // A check box of the classic kind: white inside a dark edge, and a tick when ticked.
    const QRectF box = area.adjusted(1.5 * unit, 1.5 * unit, -1.5 * unit, -1.5 * unit);
    painter.setPen(QPen(disabled ? QColor(160, 160, 160) : QColor(64, 64, 64), unit));
    painter.setBrush(disabled ? QColor(240, 240, 240) : Qt::white);
    painter.drawRect(box);
    if (picture == Picture::TickedBox) {
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.74);
        tick.lineTo(box.left() + box.width() * 0.8, box.top() + box.height() * 0.28);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(disabled ? QColor(160, 160, 160) : Qt::black, 2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
    painter.restore();
}

class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(Picture picture) : m_picture(picture) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        drawPicture(*painter, rect, m_picture, mode);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine *clone() const override { return new PictureEngine(m_picture); }

private:
    Picture m_picture;
};

}  // namespace

QIcon pictureIcon(Picture picture)
{
    return QIcon(new PictureEngine(picture));
}

QSize pictureSize(Picture picture)
{
    switch (picture) {
    case Picture::TickedBox:
        return {18, 18};
    case Picture::EmptyBox:
        return {19, 19};
    case Picture::None:
        break;
    }
    return {};
}

void addItemsKeepingText(QComboBox *box, const QStringList &items)
{
    const QString shown = box->currentText();
    box->addItems(items);
    box->setEditText(shown);
}

}  // namespace vantor
