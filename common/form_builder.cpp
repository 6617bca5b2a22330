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

QWidget *createControl(const ControlSpec &spec, QWidget *parent)
{
    const QString text = toQString(spec.text);
    switch (spec.kind) {
    case ControlKind::Label: {
        QLabel *label = spec.clickable ? new ClickableLabel(text, parent) : new QLabel(text, parent);
        // Classic form labels print from their top-left corner; the tables place them that way.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (spec.clickable)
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

Form::Form(const FormSpec &spec, QWidget *window) : m_spec(spec)
{
    window->setObjectName(toQString(spec.name));
    window->setWindowTitle(toQString(spec.caption));

    QWidget *previousInTabOrder = nullptr;
    for (const ControlSpec &controlSpec : spec.controls) {
        QWidget *parent = controlSpec.parent.empty() ? window : find(controlSpec.parent);
        QWidget *control = createControl(controlSpec, parent);
        control->setObjectName(toQString(controlSpec.name));
        // QGroupBox children are placed from the frame's outer corner, caption strip included,
        // exactly as the tables give them.
        const PixelRect px = toPixels(controlSpec.rect);
        control->setGeometry(px.x, px.y, px.width, px.height);
        if (controlSpec.textColour) {
            QPalette palette = control->palette();
            const Rgb &rgb = *controlSpec.textColour;
            palette.setColor(QPalette::WindowText, QColor(rgb.red, rgb.green, rgb.blue));
            palette.setColor(QPalette::Text, QColor(rgb.red, rgb.green, rgb.blue));
            control->setPalette(palette);
        }
        m_controls.emplace_back(controlSpec.name, control);

        if (control->focusPolicy() & Qt::TabFocus) {
            if (previousInTabOrder != nullptr)
                QWidget::setTabOrder(previousInTabOrder, control);
            previousInTabOrder = control;
        }
    }
    for (const ControlSpec &controlSpec : spec.controls) {
        if (!controlSpec.buddy.empty())
            get<QLabel>(controlSpec.name)->setBuddy(find(controlSpec.buddy));
    }
    window->setFixedSize(twipsToPixels(spec.clientWidth), twipsToPixels(spec.clientHeight));
    if (spec.sizable) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

QWidget *Form::find(std::string_view name) const
{
    const auto found = std::ranges::find(m_controls, name, &std::pair<std::string_view, QWidget *>::first);
    return found == m_controls.end() ? nullptr : found->second;
}

void Form::failBinding(std::string_view name, const char *type) const
{
    qFatal("window %s has no control %s of type %s", std::string(m_spec.name).c_str(),
           std::string(name).c_str(), type);
}

}  // namespace vantor
