// The window test base's one check, and the build of a window from its entry.
#include "common/tests/window_test.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <algorithm>

namespace vantor::testing {

void WindowTest::cleanup()
{
    // The test's own clean-up runs before the list is taken, so a modal widget raised while its
    // windows go away counts against this test as well.
    cleanupWindows();
    const QStringList seen = m_watchdog.takeSeen();
    QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("stray modal widgets: ") + seen.join(QStringLiteral(", "))));
}

BuiltWindow::BuiltWindow(const Entries &entries, std::string_view name, Load load, Messenger *shownBy)
    : messages(shownBy != nullptr ? *shownBy : messenger)
{
    // The entries are made with this object while m_window is still null, so they may bind to
    // messages, windows and classChoice but must not use the window yet.
    const std::vector<WindowEntry> made = entries(*this);
    const auto entry = std::ranges::find(made, name, &WindowEntry::name);
    if (entry == made.end())
        qFatal("no window %s among the entries", std::string(name).c_str());
    // The held table is a temporary that lasts only to the end of this statement, and the entries
    // end with the constructor.
    m_window.reset(entry->make(entry->table().table(), windows));
    if (load == Load::Run)
        m_window->loadHandler();
}

bool BuiltWindow::show() const
{
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

void BuiltWindow::failMissing(const QString &name) const
{
    qFatal("window %s has no control %s", qPrintable(m_window->objectName()), qPrintable(name));
}

MessageBoxAnswerer::MessageBoxAnswerer()
{
    qApp->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    qApp->removeEventFilter(this);
}

bool MessageBoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
        const QString icon = box->icon() == QMessageBox::Critical ? QStringLiteral("critical")
            : box->icon() == QMessageBox::Information             ? QStringLiteral("information")
                                                                  : QStringLiteral("other");
        shown << box->windowTitle() + QStringLiteral(" | ") + icon + QStringLiteral(" | ") + box->text();
        // Queued, because the box is still in the middle of being shown here; the close waits
        // until an event loop runs.
        QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
}

void pressAndCheckRefusedInBox(QWidget &window, const char *button, const MessageBoxAnswerer &answerer,
                               const QString &message)
{
    auto *pressed = window.findChild<QAbstractButton *>(QString::fromLatin1(button));
    QVERIFY2(pressed != nullptr, button);
    const QStringList before = everythingShown(window);
    // Only boxes shown after this count: with two already noted, mid(2) leaves just the new ones,
    // so one answerer can serve several presses. A failed check returns from this helper only, and
    // the calling test function carries on.
    const qsizetype boxesBefore = answerer.shown.size();
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(answerer.shown.mid(boxesBefore), QStringList{QStringLiteral("Vantor | critical | ") + message});
    QCOMPARE(everythingShown(window), before);
}

}  // namespace vantor::testing
