// A class chooser's first Enter, typed as Windows delivers keys, on the windows platform: after
// its notice was closed with Enter (the key's release then reaches the window that is active
// once the notice is gone) or with the mouse, the first Enter on the chooser presses "확인".
#include "common/class_chooser_window.h"
#include "common/messenger.h"
#include "common/tests/ui_test_support.h"
#include "skillcost/skillcost_tables.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <windows.h>

#include <array>
#include <cstdint>
#include <string_view>

using namespace vantor;
using vantor::testing::RecordingWindows;

namespace {

void typeEnter()
{
    std::array<INPUT, 2> keys{};
    for (INPUT &key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_RETURN;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

// A click of the left button at a point of the screen, in physical pixels.
void clickAt(QPoint point)
{
    SetCursorPos(point.x(), point.y());
    std::array<INPUT, 2> buttons{};
    for (INPUT &button : buttons)
        button.type = INPUT_MOUSE;
    buttons[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    buttons[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(static_cast<UINT>(buttons.size()), buttons.data(), sizeof(INPUT));
}

// What the chooser opens for the class chosen: here the first class's sheet, whichever it is.
std::string_view firstSheet(CharacterClass)
{
    return "skillcalc1";
}

}  // namespace

class ChooserKeysWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void firstEnterAfterNotice_data();
    void firstEnterAfterNotice();
};

void ChooserKeysWindowsTest::firstEnterAfterNotice_data()
{
    QTest::addColumn<bool>("closedWithEnter");
    QTest::newRow("notice closed with Enter") << true;
    QTest::newRow("notice closed with the mouse") << false;
}

void ChooserKeysWindowsTest::firstEnterAfterNotice()
{
    QFETCH(bool, closedWithEnter);
    // The main menu, active when its button opens the chooser, as in the program.
    QWidget menu;
    menu.resize(400, 200);
    menu.move(100, 100);
    menu.show();
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));

    RecordingWindows windows;
    MessageBoxMessenger messenger;
    std::int16_t choice = 0;
    ClassChooserWindow chooser(kCselectTable, firstSheet, choice, windows, messenger);
    // The notice comes up as the chooser loads; the player closes it once it has the keyboard.
    bool closed = false;
    QTimer player;
    player.setInterval(100);
    connect(&player, &QTimer::timeout, [&] {
        auto *notice = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (closed || notice == nullptr || GetForegroundWindow() != reinterpret_cast<HWND>(notice->winId()))
            return;
        closed = true;
        if (closedWithEnter) {
            typeEnter();
        } else {
            QWidget *ok = notice->buttons().front();
            clickAt(ok->mapToGlobal(ok->rect().center()) * ok->devicePixelRatio());
        }
    });
    player.start();
    chooser.loadHandler();
    player.stop();
    QVERIFY(closed);

    chooser.show();
    chooser.raise();
    chooser.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&chooser));
    QTRY_COMPARE_WITH_TIMEOUT(GetForegroundWindow(), reinterpret_cast<HWND>(chooser.winId()), 5000);
    typeEnter();
    QTRY_VERIFY_WITH_TIMEOUT(windows.calls.contains(QStringLiteral("show skillcalc1")), 5000);
}

QTEST_MAIN(ChooserKeysWindowsTest)
#include "chooser_keys_windows_test.moc"
