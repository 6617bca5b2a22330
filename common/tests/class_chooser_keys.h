// The keys both class choosers answer alike, as rows for their window tests.
#pragma once

#include "common/tests/ui_test_support.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace vantor::testing {

// Enter presses "확인" wherever the focus is, arrows move between the options (and select the
// one they reach), Space only selects. Columns: the control given the focus (none: the window
// itself), the keys pressed there, and the class whose sheet "확인" opens, 0 for none.
inline void addClassChooserKeyRows()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("opened");

    QTest::newRow("Return on 워리어 as it opens") << "op(0)" << "Return" << 1;
    QTest::newRow("keypad Enter on 워리어") << "op(0)" << "Num+Enter" << 1;
    QTest::newRow("Right to 블레이더") << "op(0)" << "Right Return" << 2;
    QTest::newRow("Down to 포스 아처, Right to 포스 실더") << "op(0)" << "Down Right Num+Enter" << 5;
    QTest::newRow("Right, Right, Down to 포스 블레이더") << "op(0)" << "Right Right Down Return" << 6;
    QTest::newRow("round to 포스 블레이더, Up to 위저드") << "op(0)" << "Down Right Right Up Return" << 3;
    QTest::newRow("Left and Right come back") << "op(0)" << "Right Right Left Return" << 2;
    QTest::newRow("focus on an option not selected") << "op(4)" << "Return" << 1;
    QTest::newRow("the window itself") << "" << "Return" << 1;
    QTest::newRow("확인 itself, pressed once") << "Command1" << "Return" << 1;
    QTest::newRow("Space only selects") << "op(0)" << "Right Space" << 0;
    QTest::newRow("Ctrl+Return is not Enter") << "op(0)" << "Ctrl+Return" << 0;
}

// One row of those keys on a fresh chooser, built from a recorder of the window lifecycle (its
// calls listed as "load skillcalc1") and a messenger: "확인" opens the class's sheet and closes
// the chooser, or nothing happens.
template <typename Chooser, typename Recorder>
void checkClassChooserKeys(const QString &chooser, const QString &sheetPrefix)
{
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    QFETCH(int, opened);

    Recorder windows;
    RecordingMessenger messenger;
    Chooser window(windows, messenger);
    pressKeys(&window, focused, keys);
    if (QTest::currentTestFailed())
        return;

    const QString sheet = sheetPrefix + QString::number(opened);
    const QStringList opening{"load " + sheet, "show " + sheet, "hide " + chooser, "unload " + chooser};
    QCOMPARE(windows.calls, opened == 0 ? QStringList{} : opening);
    QVERIFY(messenger.messages.empty());
}

}  // namespace vantor::testing
