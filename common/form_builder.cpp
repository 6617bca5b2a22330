// One builder for every window: kinds to widget classes, twips to pixels, buddies and tab order.
#include "common/form_builder.h"

#include "common/clickable_label.h"
#include "common/qt_text.h"
#include "common/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace vantor {

namespace {

QWidget *createControl(const ControlSpec &entry, QWidget *parent)
{
    const QString text = toQString(entry.text);
    switch (entry.kind) {
    case ControlKind::Label: {
        QLabel *label = entry.clickable ? new ClickableLabel(text, parent) : new QLabel(text, parent);
        // Classic form labels print from their top-left corner; the tables place them that way.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (entry.clickable)
            label->setCursor(Qt::PointingHandCursor);
        return label;
    }
    case ControlKind::TextBox:
        return new QLineEdit(text, parent);
    case ControlKind::MultiLineTextBox: {
        auto *box = new QPlainTextEdit(parent);
        box->setPlainText(text);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setTabChangesFocus(true);
        return box;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    }
    return nullptr;
}

}  // namespace

Form::Form(const FormSpec &table, QWidget *window) : m_windowName(table.name)
{
    window->setObjectName(toQString(table.name));
    window->setWindowTitle(toQString(table.caption));

    QWidget *previousInTabOrder = nullptr;
    for (const ControlSpec &entry : table.controls) {
        QWidget *parent = entry.parent.empty() ? window : find(entry.parent);
        QWidget *control = createControl(entry, parent);
        control->setObjectName(toQString(entry.name));
        // QGroupBox children are placed from the frame's outer corner, caption strip included,
        // exactly as the tables give them.
        const PixelRect px = toPixels(entry.rect);
        control->setGeometry(px.x, px.y, px.width, px.height);
        if (entry.textColour) {
            QPalette palette = control->palette();
            const Rgb &rgb = *entry.textColour;
            palette.setColor(QPalette::WindowText, QColor(rgb.red, rgb.green, rgb.blue));
            palette.setColor(QPalette::Text, QColor(rgb.red, rgb.green, rgb.blue));
            control->setPalette(palette);
        }
        m_controls.emplace_back(std::string(entry.name), control);

        if (control->focusPolicy() & Qt::TabFocus) {
            if (previousInTabOrder != nullptr)
                QWidget::setTabOrder(previousInTabOrder, control);
            previousInTabOrder = control;
        }
    }
    for (const ControlSpec &entry : table.controls) {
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
    qFatal("window %s has no control %s of type %s", m_windowName.c_str(),
           std::string(name).c_str(), type);
}

}  // namespace vantor
