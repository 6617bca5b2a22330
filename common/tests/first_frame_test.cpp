// Work put off until a window's first frame: it runs once that frame is painted, and only once.
#include "common/first_frame.h"

#include <QTest>
#include <QWidget>

namespace {

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstPaint();
};

void FirstFrameTest::runsOnceAfterTheFirstPaint()
{
    CountingWindow window;
    window.resize(120, 80);
    int runs = 0;
    int paintsBeforeTheRun = 0;
    vantor::afterFirstFrame(&window, [&] {
        ++runs;
        paintsBeforeTheRun = window.paints;
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);  // not before the window is shown

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QCOMPARE(paintsBeforeTheRun, 1);

    window.repaint();
    window.update();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

QTEST_MAIN(FirstFrameTest)
#include "first_frame_test.moc"
