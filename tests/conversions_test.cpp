// Text and numbers as captions hold them, and colours as the forms give them.
#include "runtime/colour.h"
#include "runtime/conversions.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace runtime;

// QTest runs a slot once for each row that its _data partner adds, so a new case needs only a new
// row. The rows hold text as QString and convert it to or from std::string at the call.
class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void doubleToTextIsPlainDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // A negative zero must lose its sign in the text.
        QTest::newRow("minus zero") << -0.0 << "0";
        QTest::newRow("design caption") << 100.0 << "100";
        QTest::newRow("negative worth") << -23.0 << "-23";
        QTest::newRow("minus eight") << -8.0 << "-8";
        QTest::newRow("level") << 450.0 << "450";
        QTest::newRow("large score, no grouping or exponent") << 123456789012.0 << "123456789012";
        // 2^53 is 9007199254740992; above it a double no longer holds every whole number, yet the
        // digits must still be written out.
        QTest::newRow("beyond 2^53, still no exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("shortest fraction") << 0.1 << "0.1";
        QTest::newRow("negative fraction") << -1234.0625 << "-1234.0625";
        QTest::newRow("small fraction, no exponent") << 0.000125 << "0.000125";
        // Sixteen digits are enough to tell this double from its neighbours.
        QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333333333";
    }

    void doubleToTextIsPlainDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(doubleToText(value)), text);
    }

    void fractionsReadBackToTheSameDouble()
    {
        // The sum -0.1 - 0.2 is not quite -0.3 and takes 17 digits, -0.30000000000000004; 1e-7 is
        // small enough that many formatters would turn to an exponent.
        for (const double value : {1.0 / 3.0, 2.0 / 7.0, 98765.4321, -0.1 - 0.2, 1e-7, 123456.789e3}) {
            const std::string text = doubleToText(value);
            QVERIFY2(text.find('e') == std::string::npos, text.c_str());
            QCOMPARE(textToDouble(text), value);
        }
    }

    void int16ToTextCoversItsRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("design combo count") << 9 << "9";
        QTest::newRow("lowest") << -32768 << "-32768";
        QTest::newRow("highest") << 32767 << "32767";
    }

    void int16ToTextCoversItsRange()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(int16ToText(static_cast<std::int16_t>(value))), text);
    }

    void textToDoubleReadsTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("design caption") << "100" << 100.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-23" << -23.0;
        QTest::newRow("fraction") << "12.75" << 12.75;
        QTest::newRow("blanks around") << "  42 " << 42.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("large") << "123456789012" << 123456789012.0;
        // From here on, text that is not one whole number, or does not fit a double, reads as 0:
        // 12abc is not cut down to 12, and 1e999 lies far above the largest double, about 1.8e308.
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "ポルカニア" << 0.0;
        QTest::newRow("number then text is no number") << "12abc" << 0.0;
        QTest::newRow("two numbers") << "1 2" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        QTest::newRow("out of range") << "1e999" << 0.0;
    }

    void textToDoubleReadsTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(textToDouble(text.toStdString()), value);
    }

    void roundDownGoesTowardsNegativeInfinity()
    {
        QCOMPARE(roundDown(2.9), 2.0);
        // Cutting off the fraction would give -2 here; only rounding down gives -3.
        QCOMPARE(roundDown(-2.1), -3.0);
        QCOMPARE(roundDown(-23.0), -23.0);
        QCOMPARE(roundDown(0.0), 0.0);
    }

    void coloursHaveRedInTheLowByte()
    {
        static_assert(rgb(255, 255, 0) == 0x0000FFFF);  // yellow
        static_assert(rgb(0, 0, 255) == 0x00FF0000);    // blue
        static_assert(rgb(0x80, 0x80, 0x80) == 0x00808080);
        // Red counts once, green 256 times and blue 65536 times: 1 + 512 + 196608 = 197121.
        QCOMPARE(rgb(1, 2, 3), Colour{1 + 256 * 2 + 65536 * 3});
        // The pixel layout has blue in the low byte, so red and blue change places, and the top
        // byte becomes FF for opaque.
        QCOMPARE(toPixel(0x00FF0000), 0xFF0000FFu);  // blue in the pixel layout
        QCOMPARE(toPixel(0x000000FF), 0xFFFF0000u);  // red
    }
};

// No test here opens a window, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(ConversionsTest)
#include "conversions_test.moc"
