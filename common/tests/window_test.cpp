// The window test base's one check, and the build of a window from its entry.
#include "common/tests/window_test.h"

#include <QTest>

#include <algorithm>

namespace vantor::testing {

void WindowTest::cleanup()
{
    cleanupWindows();
    const QStringList seen = m_watchdog.takeSeen();
    QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("stray modal widgets: ") + seen.join(QStringLiteral(", "))));
}

BuiltWindow::BuiltWindow(const Entries &entries, std::string_view name, Load load)
{
    const std::vector<WindowEntry> made = entries(*this);
    const auto entry = std::ranges::find(made, name, &WindowEntry::name);
    if (entry == made.end())
        qFatal("no window %s among the entries", std::string(name).c_str());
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

}  // namespace vantor::testing
