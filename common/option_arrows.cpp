// Qt moves between options by where they stand, and from the end of a row it finds no option to
// the right; players know the order of the array, round and round.
#include "common/option_arrows.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <optional>

namespace vantor {

namespace {

// An arrow key as an option group takes it: forward for Right and Down, back for Left and Up.
// With Alt, Ctrl or Shift it is another key, left to whoever takes it.
std::optional<bool> arrowForward(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return false;
    default:
        return std::nullopt;
    }
}

// The array a control belongs to: "op" for "op(3)"; empty for a control of no array.
QString arrayName(const QString &name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    return open > 0 && name.endsWith(QLatin1Char(')')) ? name.left(open) : QString();
}

}  // namespace

OptionArrows::OptionArrows(QObject *parent, const QList<QRadioButton *> &options) : QObject(parent)
{
    for (QRadioButton *option : options) {
        if (arrayName(option->objectName()).isEmpty())
            continue;
        m_options.append(option);
        option->installEventFilter(this);
    }
}

bool OptionArrows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const std::optional<bool> forward = arrowForward(static_cast<QKeyEvent *>(event));
    if (!forward)
        return false;
    step(static_cast<QRadioButton *>(watched), *forward);
    return true;
}

void OptionArrows::step(QRadioButton *option, bool forward)
{
    const QString array = arrayName(option->objectName());
    QList<QRadioButton *> members;
    for (QRadioButton *candidate : m_options) {
        if (candidate->parentWidget() == option->parentWidget() && arrayName(candidate->objectName()) == array)
            members.append(candidate);
    }
    const qsizetype count = members.size();
    const qsizetype at = members.indexOf(option);
    QRadioButton *next = members[(at + (forward ? 1 : count - 1)) % count];
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
}

}  // namespace vantor
