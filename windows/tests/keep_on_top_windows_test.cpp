// Alt+Up and Alt+Down typed on the keyboard (as Windows delivers keys) into a window of the
// suite on the windows platform: the native window is kept above the others (WS_EX_TOPMOST)
// and let go again, the same window, in the same place and size, still the active one and
// with the same control focused.
#include "common/form_window.h"

#include <QLineEdit>
#include <QTest>

#include <windows.h>

#include <array>

using namespace vantor;

namespace {

constexpr std::array kControls{
    ControlRow{.kind = ControlKind::TextBox, .name = "Text1", .rect = {120, 120, 1200, 270}, .text = "1,500"},
    ControlRow{.kind = ControlKind::ComboBox, .name = "Combo1", .rect = {120, 480, 1200, 300}},
};
constexpr WindowTable kTable{
    .name = "ontop", .caption = "Keep on top", .clientWidth = 2400, .clientHeight = 1200, .controls = kControls};

bool topmost(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

RECT rectOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool operator==(const RECT &a, const RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Alt held, the arrow pressed and released, Alt released: into the system's input queue.
void typeAltWith(WORD arrow)
{
    std::array<INPUT, 4> keys{};
    const std::array<std::pair<WORD, DWORD>, 4> strokes{{{VK_MENU, 0},
                                                         {arrow, KEYEVENTF_EXTENDEDKEY},
                                                         {arrow, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP},
                                                         {VK_MENU, KEYEVENTF_KEYUP}}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = strokes[i].first;
        keys[i].ki.dwFlags = strokes[i].second;
    }
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

}  // namespace

class KeepOnTopWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void altUpKeepsAltDownLets();
};

void KeepOnTopWindowsTest::altUpKeepsAltDownLets()
{
    FormWindow window(kTable);
    window.move(120, 100);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *box = window.form().get<QLineEdit>("Text1");
    box->setFocus();
    const auto native = reinterpret_cast<HWND>(window.winId());
    const RECT place = rectOf(native);
    QVERIFY(!topmost(native));

    typeAltWith(VK_UP);
    QTRY_VERIFY_WITH_TIMEOUT(topmost(native), 10000);
    QCOMPARE(reinterpret_cast<HWND>(window.winId()), native);
    QVERIFY(IsWindowVisible(native));
    QVERIFY(rectOf(native) == place);
    QCOMPARE(GetForegroundWindow(), native);
    QCOMPARE(window.focusWidget(), box);
    QCOMPARE(box->text(), QStringLiteral("1,500"));

    typeAltWith(VK_DOWN);
    QTRY_VERIFY_WITH_TIMEOUT(!topmost(native), 10000);
    QCOMPARE(reinterpret_cast<HWND>(window.winId()), native);
    QVERIFY(IsWindowVisible(native));
    QVERIFY(rectOf(native) == place);
    QCOMPARE(GetForegroundWindow(), native);
    QCOMPARE(window.focusWidget(), box);
}

QTEST_MAIN(KeepOnTopWindowsTest)
#include "keep_on_top_windows_test.moc"
