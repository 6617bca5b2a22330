// One builder for every window: kinds to widget classes, twips to pixels, buddies and tab order.
#include "common/form_builder.h"

#include "common/clickable_label.h"
#include "common/form_controls.h"
#include "common/qt_text.h"
#include "common/twips.h"
#include "common/window_table.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace vantor {

namespace {

QWidget *createLabel(const ControlRow &entry, const QString &text, QWidget *parent)
{
    QLabel *label = entry.clickable ? new ClickableLabel(text, parent) : new QLabel(text, parent);
    // A caption is text, never markup: the main window's links show build settings as given.
    label->setTextFormat(Qt::PlainText);
    // Classic form labels print from their top-left corner; the tables place them that way.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (entry.clickable)
        label->setCursor(Qt::PointingHandCursor);
    return label;
}

QWidget *createTextBox(const ControlRow &entry, const QString &text, QWidget *parent)
{
    auto *box = new FormTextBox(parent);
    if (entry.maxLength > 0)
        box->setMaxLength(entry.maxLength);
    box->setText(text);
    // Classic text boxes show a design text from its start: in a narrow box "119.20" keeps its
    // leading digits in view, not just "19.20".
    box->setCursorPosition(0);
    return box;
}

QWidget *createMultiLineTextBox(const ControlRow &entry, const QString &text, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setPlainText(text);
    box->setVerticalScrollBarPolicy(entry.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    return box;
}

QWidget *createPictureButton(const ControlRow &entry, QWidget *parent)
{
    auto *button = new CommandButton(parent);
    button->setAutoDefault(false);
    button->setIcon(pictureIcon(entry.picture));
    button->setIconSize(pictureSize(entry.picture));
    // The picture alone does not say what the button does; the pointer shows its name.
    button->setToolTip(toQString(entry.accessibleName));
    return button;
}

QWidget *createComboBox(const QString &text, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    // Return in the box must not add what was typed to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Nor may the list complete what is being typed: "1" would turn into "10".
    box->setCompleter(nullptr);
    box->setEditText(text);
    return box;
}

// The widget of the row's kind, with its design-time text and flags.
QWidget *createControl(const ControlRow &entry, QWidget *parent)
{
    const QString text = toQString(entry.text);
    switch (entry.kind) {
    case ControlKind::Label:
        return createLabel(entry, text, parent);
    case ControlKind::TextBox:
        return createTextBox(entry, text, parent);
    case ControlKind::MultiLineTextBox:
        return createMultiLineTextBox(entry, text, parent);
    case ControlKind::Button: {
        auto *button = new CommandButton(text, parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::PictureButton:
        return createPictureButton(entry, parent);
    case ControlKind::Frame:
        return new FormFrame(text, parent);
    case ControlKind::CheckBox: {
        auto *box = new FormCheckBox(text, parent);
        box->setWordWrap(entry.wordWrap);
        box->setChecked(entry.checked);
        return box;
    }
    case ControlKind::OptionButton: {
        auto *option = new FormOptionButton(text, parent);
        option->setChecked(entry.checked);
        return option;
    }
    case ControlKind::ComboBox:
        return createComboBox(text, parent);
    }
    return nullptr;
}

void applyColoursAndFont(const ControlRow &entry, QWidget *control)
{
    if (entry.textColour || entry.backColour) {
        QPalette palette = control->palette();
        if (entry.textColour) {
            const QColor colour(entry.textColour->red, entry.textColour->green, entry.textColour->blue);
            palette.setColor(QPalette::WindowText, colour);
            palette.setColor(QPalette::Text, colour);
        }
        if (entry.backColour)
            palette.setColor(QPalette::Base,
                             QColor(entry.backColour->red, entry.backColour->green, entry.backColour->blue));
        control->setPalette(palette);
    }
    if (entry.bold) {
        QFont font = control->font();
        font.setBold(true);
        control->setFont(font);
    }
}

}  // namespace

Form::Form(const WindowTable &table, QWidget *window) : m_windowName(table.name)
{
    window->setObjectName(toQString(table.name));
    window->setWindowTitle(toQString(table.caption));

    QWidget *previousInTabOrder = nullptr;
    for (const ControlRow &entry : table.controls) {
        QWidget *parent = entry.parent.empty() ? window : find(entry.parent);
        QWidget *control = createControl(entry, parent);
        control->setObjectName(toQString(entry.name));
        // QGroupBox children are placed from the frame's outer corner, caption strip included,
        // exactly as the tables give them.
        const PixelRect px = toPixels(entry.rect);
        control->setGeometry(px.x, px.y, px.width, px.height);
        applyColoursAndFont(entry, control);
        if (!entry.accessibleName.empty())
            control->setAccessibleName(toQString(entry.accessibleName));
        m_controls.emplace_back(std::string(entry.name), control);

        if (control->focusPolicy() & Qt::TabFocus) {
            if (previousInTabOrder != nullptr)
                QWidget::setTabOrder(previousInTabOrder, control);
            previousInTabOrder = control;
        }
    }
    for (const ControlRow &entry : table.controls) {
        if (!entry.buddy.empty())
            get<QLabel>(entry.name)->setBuddy(find(entry.buddy));
    }
    window->setFixedSize(twipsToPixels(table.clientWidth), twipsToPixels(table.clientHeight));
    if (table.sizable) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

QWidget *Form::find(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_controls, [name](const auto &entry) { return entry.first == name; });
    return found == m_controls.end() ? nullptr : found->second;
}

void Form::failBinding(std::string_view name, const char *type) const
{
    qFatal("window %s has no control %s of type %s", m_windowName.c_str(), std::string(name).c_str(), type);
}

}  // namespace vantor
