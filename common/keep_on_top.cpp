// Two window shortcuts: they come before the controls' own keys, so a focused drop-down does
// not take Alt+Down for its list (F4 still opens it).
#include "common/keep_on_top.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

namespace vantor {

void addKeepOnTopKeys(QWidget *window)
{
    auto *above = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), window);
    QObject::connect(above, &QShortcut::activated, window, [window] { setKeptOnTop(window, true); });
    auto *release = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), window);
    QObject::connect(release, &QShortcut::activated, window, [window] { setKeptOnTop(window, false); });
}

void setKeptOnTop(QWidget *window, bool onTop)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window->windowFlags())
        return;
    // QWidget::setWindowFlags would create the native window again, hidden. The widget only
    // records the flags, and the native window takes them as it is.
    window->overrideWindowFlags(flags);
    if (QWindow *native = window->windowHandle())
        native->setFlags(flags);
}

bool anyWindowKeptOnTop(const QWidget *except)
{
    // Windows and dialogs only, not the pop-ups a window opens (a drop-down's list, a tooltip).
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window != except && (type == Qt::Window || type == Qt::Dialog) && window->isVisible()
            && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    }
    return false;
}

void joinWindowsKeptOnTop(QWidget *window)
{
    // Window systems keep the windows on top in a band of their own above all others: a
    // window outside it, though it opens last and has the focus, stays under every one in it.
    if (anyWindowKeptOnTop(window))
        setKeptOnTop(window, true);
}

}  // namespace vantor
