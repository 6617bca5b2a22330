// The windows' icon: the title and task bars' sizes, built into the program, each a badge drawn
// edge to edge in its own pixels (not another size scaled).
#include "common/app_look.h"

#include <QIcon>
#include <QImage>
#include <QTest>

class AppIconTest : public QObject {
    Q_OBJECT
private slots:
    void everySizeIsItsOwnPicture_data();
    void everySizeIsItsOwnPicture();
};

void AppIconTest::everySizeIsItsOwnPicture_data()
{
    QTest::addColumn<int>("side");
    for (int side : {16, 32, 48})
        QTest::addRow("%dx%d", side, side) << side;
}

void AppIconTest::everySizeIsItsOwnPicture()
{
    QFETCH(int, side);
    const QIcon icon = vantor::applicationIcon();
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    const QImage picture = icon.pixmap(QSize(side, side), 1.0).toImage();
    QCOMPARE(picture.size(), QSize(side, side));
    // The badge is opaque from the middle of its left edge to the middle of its right edge; its
    // rounded corners let the desktop show through.
    QCOMPARE(picture.pixelColor(0, side / 2).alpha(), 255);
    QCOMPARE(picture.pixelColor(side - 1, side / 2).alpha(), 255);
    QVERIFY(picture.pixelColor(0, 0).alpha() < 128);
}

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
