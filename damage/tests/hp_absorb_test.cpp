// Checks the HP absorb calculator's cap, its two limits and the messages that refuse a calculation.
#include "common/qt_text.h"
#include "common/tests/core_test_support.h"
#include "damage/damage_tables.h"
#include "damage/hp_absorb.h"
#include "damage/tests/hp_absorb_cases.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <string>

using namespace vantor;
using hp_absorb_cases::kBoxes;

namespace {

// The actual cap K, the uncapped amount T and the amount per monster R, as the four lines show them.
QString shown(const char *cap, const char *uncapped, const char *perMonster)
{
    // The three texts go in exactly as given, so a row has to spell out the display format itself,
    // such as "110.5" for a fractional cap.
    return QStringLiteral(
               "실제 피흡 상한 수치 : %1\r\n이론 상 피흡량(상한 미적용) : %2\r\n\r\n몬스터 1마리 당 실제 피흡량 : %3")
        .arg(QLatin1String(cap), QLatin1String(uncapped), QLatin1String(perMonster));
}

// The default boxes with some of them retyped, each change written "Text1=5000".
Outcome calculateWith(const QStringList &changes)
{
    // The vector is a named local so that its strings stay alive while the calculation reads the
    // views made from them.
    const std::vector<std::string> texts = testing::textsWith(kBoxes, changes);
    return calculateHpAbsorb(testing::viewsOf(texts));
}

}  // namespace

// QTest runs result and refused once per row of the table that the slot of the same name plus
// _data fills. Each row retypes some boxes and gives the expected text: the whole result for
// accepted input, the message for refused input.
class HpAbsorbTest : public QObject {
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void refused_data();
    void refused();
};

void HpAbsorbTest::result_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("defaults") << QStringList{} << toQString(hp_absorb_cases::kDefaultResult);
    // 5% of 5000 is 250 uncapped. The cap is 100 plus one for every full ten levels, 100 + 10 =
    // 110, and the lower figure is what one monster gives.
    QTest::newRow("the level cap applies") << QStringList{"Text1=5000"} << shown("110", "250", "110");
    // An HP of 1000 allows 50, less than the cap of 110 and the uncapped 250.
    QTest::newRow("the HP limit lies below the cap") << QStringList{"Text1=5000", "Text6=1000"} << shown("110", "250", "50");
    QTest::newRow("level 105 keeps the cap of 100") << QStringList{"Text4=105", "Text1=5000"} << shown("110", "250", "110");
    QTest::newRow("level 109 keeps the cap of 100") << QStringList{"Text4=109", "Text1=5000"} << shown("110", "250", "110");
    QTest::newRow("level 110 raises the cap") << QStringList{"Text4=110", "Text1=5000"} << shown("111", "250", "111");
    // -5 / 10 is -0.5, which rounds down to -1 and makes the cap 99; cutting off the fraction
    // would leave it at 100.
    QTest::newRow("a negative level lowers it") << QStringList{"Text4=-5"} << shown("99", "50", "50");
    QTest::newRow("amounts round down") << QStringList{"Text3=2.5", "Text1=999"} << shown("110", "24", "24");
    // The cap line shows 110.5, while the amount per monster is rounded down to 110.
    QTest::newRow("a fractional cap keeps its fraction")
        << QStringList{"Text2=100.5", "Text1=5000"} << shown("110.5", "250", "110");
    QTest::newRow("no grouping") << QStringList{"Text1=100000", "Text2=10000", "Text6=1000000"}
                                 << shown("10010", "5000", "5000");
    QTest::newRow("a negative HP gives a negative amount") << QStringList{"Text6=-100"} << shown("110", "50", "-5");
    // 5% of -999 is -49.95, which goes down to -50 and not towards zero.
    QTest::newRow("a negative damage rounds down") << QStringList{"Text1=-999"} << shown("110", "-50", "-50");
    QTest::newRow("no absorb") << QStringList{"Text3=0"} << shown("110", "0", "0");
    QTest::newRow("grouping commas are ignored") << QStringList{"Text1=1,000", "Text6=3,000"}
                                                 << toQString(hp_absorb_cases::kDefaultResult);
    // clang-format on
}

void HpAbsorbTest::result()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, expected);

    testing::verifyResult(calculateWith(changes), expected);
}

void HpAbsorbTest::refused_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");

    // One box is bad per row and the others keep their defaults, so the message must belong to the
    // box in the row's name.
    for (const auto &box : kBoxes) {
        const QString name = toQString(box.name);
        for (const char *bad : {"abc", "", "5%", "1.2.3"}) {
            QTest::addRow("%s \"%s\"", qPrintable(name), bad)
                << QStringList{name + QLatin1Char('=') + QLatin1String(bad)} << toQString(box.message);
        }
    }
    // The changes name Text3 first, yet Text1 is reported: the order of the boxes decides, not the
    // order of typing.
    QTest::newRow("Text3 and Text1 bad: Text1 reported")
        << QStringList{"Text3=5%", "Text1=abc"} << toQString(kBoxes[0].message);

    const QString tooLarge = QStringLiteral("입력된 값이 너무 커서 계산할 수 없습니다.");
    QTest::newRow("box beyond a double") << QStringList{"Text6=-1e400"} << tooLarge;
    QTest::newRow("uncapped amount beyond a double") << QStringList{"Text1=1e308", "Text3=1e300"} << tooLarge;
    // The level adds a tenth of itself: 1.7e308 + 1.7e307 exceeds the largest double, about
    // 1.797e308, though both boxes fit.
    QTest::newRow("cap beyond a double") << QStringList{"Text2=1.7e308", "Text4=1.7e308"} << tooLarge;
}

void HpAbsorbTest::refused()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);

    testing::verifyError(calculateWith(changes), message);
}

QTEST_APPLESS_MAIN(HpAbsorbTest)
#include "hp_absorb_test.moc"
