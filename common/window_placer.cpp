// The form's controls move into the scroll area's page unchanged among themselves.
#include "common/window_placer.h"

#include "common/window_placement.h"

#include <QEvent>
#include <QScrollArea>
#include <QWidget>

namespace vantor {

WindowPlacer::WindowPlacer(QWidget *window, QSize formSize, bool sizable)
    : QObject(window), m_window(window), m_formSize(formSize), m_sizable(sizable)
{
}

void WindowPlacer::place(const WindowPlacement &placement)
{
    if (placement.scrolls && m_scrollArea == nullptr)
        putFormInScrollArea();
    const QSize client(placement.clientWidth, placement.clientHeight);
    if (m_sizable) {
        m_window->resize(client);
    } else if (placement.resizable) {
        // The desktop may shrink it onto its free area; at its largest the whole form shows.
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(placement.largestClientWidth, placement.largestClientHeight);
        m_window->resize(client);
    } else {
        m_window->setFixedSize(client);
    }
    // A window's position is that of its frame: the title bar lands where it was placed even
    // where the frame was not known in advance.
    m_window->move(placement.frame.x, placement.frame.y);
}

void WindowPlacer::putFormInScrollArea()
{
    // The controls move into a page of the table's size, unchanged among themselves: same
    // places, stacking and tab order (moving a widget within its window keeps its place in
    // the focus chain).
    const QList<QWidget *> controls = m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    m_scrollArea = new QScrollArea(m_window);
    m_scrollArea->setObjectName(QStringLiteral("formScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Tab moves between the controls, and the area scrolls to the one that takes the focus.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("formPage"));
    page->setFixedSize(m_formSize);
    m_scrollArea->setWidget(page);
    for (QWidget *control : controls) {
        const bool hidden = control->isHidden();
        control->setParent(page);
        control->setHidden(hidden);
    }
    m_scrollArea->setGeometry(m_window->rect());
    m_scrollArea->show();
    m_window->installEventFilter(this);
}

bool WindowPlacer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        m_scrollArea->resize(m_window->size());
    return false;
}

}  // namespace vantor
