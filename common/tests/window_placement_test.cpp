// The placement rule on screens of laptop size and at 200 %, with a title bar that is not even,
// and on a window system that places windows itself.
#include "common/window_placement.h"

#include <QTest>

Q_DECLARE_METATYPE(vantor::PixelRect)
Q_DECLARE_METATYPE(vantor::FrameMargins)
Q_DECLARE_METATYPE(vantor::WindowPlacement)

using namespace vantor;

namespace {

constexpr FrameMargins kTitleBar{.left = 1, .top = 28, .right = 1, .bottom = 1};
constexpr int kScrollBar = 14;

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
};

void WindowPlacementTest::placement_data()
{
    QTest::addColumn<int>("formWidth");
    QTest::addColumn<int>("formHeight");
    QTest::addColumn<FrameMargins>("frame");
    QTest::addColumn<PixelRect>("area");
    QTest::addColumn<WindowPlacement>("expected");

    // 1366 × 768 with a 40-pixel panel at the top: the area starts below it.
    const PixelRect laptop{0, 40, 1366, 728};
    // The whole frame is centred: the title bar counts, so the client area sits lower by half
    // of it than a centred client area would.
    QTest::newRow("fits: frame centred, form unchanged")
        << 417 << 205 << kTitleBar << laptop << WindowPlacement{{474, 287, 419, 234}, 417, 205, false, false, 417, 205};
    QTest::newRow("fits exactly") << 1364 << 699 << kTitleBar << laptop
                                  << WindowPlacement{{0, 40, 1366, 728}, 1364, 699, false, false, 1364, 699};
    // A skill sheet: too tall, so the frame takes the area's height from its top, and grows by
    // the vertical scroll bar so that no horizontal one is needed.
    QTest::newRow("too tall: top on the area, wider by the scroll bar")
        << 1060 << 836 << kTitleBar << laptop << WindowPlacement{{145, 40, 1076, 728}, 1074, 699, true, false, 1074, 836};
    QTest::newRow("one pixel too tall") << 400 << 700 << kTitleBar << laptop
                                        << WindowPlacement{{475, 40, 416, 728}, 414, 699, true, false, 414, 700};
    // 1366 × 768 at 200 %: 683 × 384 logical pixels; a sheet then needs both scroll bars.
    const PixelRect laptopDoubled{0, 0, 683, 384};
    QTest::newRow("too large both ways: the whole area")
        << 1060 << 836 << kTitleBar << laptopDoubled << WindowPlacement{{0, 0, 683, 384}, 681, 355, true, false, 1074, 850};
    // Too wide only: the horizontal scroll bar still fits below the form...
    QTest::newRow("too wide: left on the area, taller by the scroll bar")
        << 700 << 340 << kTitleBar << laptopDoubled << WindowPlacement{{0, 1, 683, 383}, 681, 354, true, false, 700, 354};
    // ...or it does not, and the form scrolls down as well.
    QTest::newRow("too wide, and then too tall by the scroll bar")
        << 700 << 345 << kTitleBar << laptopDoubled << WindowPlacement{{0, 0, 683, 384}, 681, 355, true, false, 714, 359};
    // A second screen to the right of the first, with a panel on its left.
    QTest::newRow("area away from the origin") << 1060 << 836 << kTitleBar << PixelRect{1966, 0, 1860, 1080}
                                               << WindowPlacement{{2365, 108, 1062, 865}, 1060, 836, false, false, 1060, 836};
    QTest::newRow("no frame known yet") << 1060 << 836 << FrameMargins{} << PixelRect{0, 0, 1920, 1080}
                                        << WindowPlacement{{430, 122, 1060, 836}, 1060, 836, false, false, 1060, 836};
}

void WindowPlacementTest::placement()
{
    QFETCH(int, formWidth);
    QFETCH(int, formHeight);
    QFETCH(FrameMargins, frame);
    QFETCH(PixelRect, area);
    QFETCH(WindowPlacement, expected);

    const WindowPlacement placed = placeWindow(formWidth, formHeight, frame, area, kScrollBar);

    QCOMPARE(placed.frame.x, expected.frame.x);
    QCOMPARE(placed.frame.y, expected.frame.y);
    QCOMPARE(placed.frame.width, expected.frame.width);
    QCOMPARE(placed.frame.height, expected.frame.height);
    QCOMPARE(placed.clientWidth, expected.clientWidth);
    QCOMPARE(placed.clientHeight, expected.clientHeight);
    QCOMPARE(placed.scrolls, expected.scrolls);
    QVERIFY(!placed.resizable);
    QCOMPARE(placed.largestClientWidth, expected.largestClientWidth);
    QCOMPARE(placed.largestClientHeight, expected.largestClientHeight);
    // Where the window system places windows itself the same placement is asked for, and a
    // window that scrolls may be resized too; one that fits stays exactly as it is.
    const WindowPlacement itsOwn =
        placeWindow(formWidth, formHeight, frame, area, kScrollBar, WindowSystem::PlacesItself);
    QCOMPARE(itsOwn.resizable, expected.scrolls);
    WindowPlacement sameButSizable = itsOwn;
    sameButSizable.resizable = false;
    QVERIFY(sameButSizable == placed);
    // Whatever the form, the frame never leaves the area.
    QVERIFY(placed.frame.x >= area.x && placed.frame.y >= area.y);
    QVERIFY(placed.frame.x + placed.frame.width <= area.x + area.width);
    QVERIFY(placed.frame.y + placed.frame.height <= area.y + area.height);
}

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
