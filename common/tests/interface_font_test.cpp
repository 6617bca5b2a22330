// The interface font's point and comma, told apart at a glance at every screen scaling: "1.85"
// must never read as "1,85", which the number rules take as 185.
#include "common/app_look.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <optional>

using namespace vantor;

namespace {

// The lowest device pixel row where a character leaves visible ink when drawn in the interface
// font on a screen scaled by `scale`, as a window's backing store at that scaling paints it.
// Rows count from the baseline: -1 is the last row above it; none without any ink.
std::optional<int> inkBottom(QChar character, qreal scale)
{
    // A baseline that falls on a device pixel edge at every scale tested.
    constexpr int kBaseline = 32;
    QImage image(qRound(64 * scale), qRound(48 * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(interfaceFont());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(16, kBaseline), QString(character));
    painter.end();

    // Faint edge smoothing is not ink that a player sees.
    constexpr int kVisible = 64;
    const int baselineRow = qRound(kBaseline * scale);
    std::optional<int> bottom;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (255 - qGray(image.pixel(x, y)) >= kVisible)
                bottom = y - baselineRow;
        }
    }
    return bottom;
}

}  // namespace

class InterfaceFontTest : public QObject {
    Q_OBJECT
private slots:
    void isOneOfItsNamedFaces();
    void pointAboveTheBaselineCommaBelowIt();
    void pointOnTheFootOfTheDigitsCommaWellBelowIt_data();
    void pointOnTheFootOfTheDigitsCommaWellBelowIt();
};

void InterfaceFontTest::isOneOfItsNamedFaces()
{
    // Otherwise the checks below would look at some fallback face, not at the one players get.
    const QFont font = interfaceFont();
    QVERIFY2(font.families().contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
}

void InterfaceFontTest::pointAboveTheBaselineCommaBelowIt()
{
    const auto point = inkBottom(QLatin1Char('.'), 1.0);
    const auto comma = inkBottom(QLatin1Char(','), 1.0);
    QVERIFY(point && comma);
    QVERIFY2(*point < 0, qPrintable(QStringLiteral("the point reaches row %1").arg(*point)));
    QVERIFY2(*comma >= 0, qPrintable(QStringLiteral("the comma ends at row %1").arg(*comma)));
}

void InterfaceFontTest::pointOnTheFootOfTheDigitsCommaWellBelowIt_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::addRow("%d %%", qRound(scale * 100)) << scale;
}

void InterfaceFontTest::pointOnTheFootOfTheDigitsCommaWellBelowIt()
{
    // Scaled up, a face's digits may themselves dip a pixel below the baseline, so the line a
    // reader compares the point with is the foot of the digits beside it.
    QFETCH(qreal, scale);
    const auto digit = inkBottom(QLatin1Char('0'), scale);
    const auto point = inkBottom(QLatin1Char('.'), scale);
    const auto comma = inkBottom(QLatin1Char(','), scale);
    QVERIFY(digit && point && comma);
    const QString rows = QStringLiteral("the digits' foot is row %1, the point ends at row %2, the comma at row %3")
                             .arg(*digit)
                             .arg(*point)
                             .arg(*comma);
    QVERIFY2(*point <= *digit, qPrintable(rows));
    // A tail of one pixel is easily taken for the point's own edge; two read as a comma.
    QVERIFY2(*comma >= *point + 2, qPrintable(rows));
}

QTEST_MAIN(InterfaceFontTest)
#include "interface_font_test.moc"
