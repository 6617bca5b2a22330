// The number rules on Windows under regional settings that write numbers the other way round
// ("1.234,5") or otherwise: with the C runtime's locale set as such a user's is, "." is still
// the point and "," the group separator, in and out. (MinGW's C++ library knows only the "C"
// locale, so that one cannot change.)
#include "common/number_rules.h"

#include <QTest>

#include <clocale>

using namespace vantor;

class RegionalSettingsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void numbersIgnoreTheLocale_data();
    void numbersIgnoreTheLocale();
    void cleanup();
};

void RegionalSettingsWindowsTest::numbersIgnoreTheLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<char>("localePoint");
    QTest::newRow("German") << QByteArray("German_Germany.1252") << ',';
    QTest::newRow("French") << QByteArray("French_France.1252") << ',';
    QTest::newRow("Korean") << QByteArray("Korean_Korea.949") << '.';
}

void RegionalSettingsWindowsTest::numbersIgnoreTheLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(char, localePoint);
    QVERIFY2(std::setlocale(LC_ALL, locale.constData()) != nullptr, locale.constData());
    // The runtime does write numbers that way now: the rules below would see it if they asked.
    QCOMPARE(std::localeconv()->decimal_point[0], localePoint);

    QVERIFY(isNumeric("1,234.5"));
    QCOMPARE(toNumber("1,234.5").value(), 1234.5);
    QCOMPARE(toNumber(" 1.5E3 ").value(), 1500.0);
    QCOMPARE(toNumber("0.1").value(), 0.1);
    QVERIFY(!isNumeric("1.234,5.6"));
    QCOMPARE(numberToText(2348.8).value(), std::string("2348.8"));
    QCOMPARE(numberToText(1.0 / 3).value(), std::string("0.333333333333333"));
    QCOMPARE(numberToText(0.00001).value(), std::string("1E-05"));
    QCOMPARE(formatNumber(1234.567, Pattern::TwoDecimals).value(), std::string("1,234.57"));
    QCOMPARE(formatNumber(1234567, Pattern::Grouped).value(), std::string("1,234,567"));
    QCOMPARE(formatNumber(2.675, Pattern::UpToTwoDecimals).value(), std::string("2.68"));
}

void RegionalSettingsWindowsTest::cleanup()
{
    std::setlocale(LC_ALL, "C");
}

QTEST_APPLESS_MAIN(RegionalSettingsWindowsTest)
#include "regional_settings_windows_test.moc"
