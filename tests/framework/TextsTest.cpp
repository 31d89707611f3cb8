/*
 * Pins down the helpers for text, numbers, booleans, lists and tables, and the XOR scrambler, by
 * calling them directly with ordinary and awkward input. Null and empty text are told apart with
 * isNull() where it matters, since comparing them would not do so.
 */
#include "framework/security/XOR.h"
#include "framework/utils/Arrays.h"
#include "framework/utils/Booleans.h"
#include "framework/utils/CSV.h"
#include "framework/utils/HTML.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Strings.h"

#include <QStringListModel>
#include <QTest>

#include <cmath>

using namespace framework;

class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void barsAndWhiteSpaceAreBlank()
    {
        // Null, empty, bars and white space count alike as blank. A blank is never found in a
        // text, even in one that holds it, and is itself returned unreplaced.
        for (const QString& blank : {QString(), QString(""), QString("  |  "), QString("||\t\r\n\f\v")}) {
            QVERIFY(Strings::isEmpty(blank));
            QVERIFY(Strings::trim(blank).isNull());
            QVERIFY(Strings::toFirstUpper(blank).isNull());
            QVERIFY(Strings::substring(blank, 1).isNull());
            QVERIFY(!Strings::haveLength(blank, blank.size()));
            QVERIFY(!Strings::contains("a |", blank));
            QVERIFY(!Strings::startsWith("  |  a", blank));
            QCOMPARE(Strings::replace(blank, " ", "x"), blank);
            QCOMPARE(Strings::toNumber(blank), 0);
        }
        QVERIFY(!Strings::isEmpty("\u00A0"));
        // Beside other content the bars are kept, and only white space goes.
        QCOMPARE(Strings::trim(" |a| \n"), "|a|");
        QVERIFY(!Strings::getStringWithoutNull({}).isNull());
    }

    void searchingIgnoresCaseAndAccents()
    {
        QVERIFY(Strings::contains("São João", "sao joao"));
        QVERIFY(Strings::contains("SAO JOAO", "São João"));
        QVERIFY(!Strings::contains("São João", "joao", false));
        QVERIFY(Strings::startsWith("Água", "ág"));
        QVERIFY(!Strings::startsWith("Água", "ág", false));
        // Loose accent marks vanish, while ñ, ï and ë stay as they are.
        QCOMPARE(Strings::replaceAccent("´áÉ^îÔ~õÃçÇüÜ`ùÀ ñïë"), "aEiOoAcCuUuA ñïë");
        QVERIFY(Strings::containsAccent("a^"));
        QVERIFY(!Strings::containsAccent("niño"));
    }

    void textsAreCutAndCleaned()
    {
        QCOMPARE(Strings::substring("D{0}M{0}YYYY", 1), "D");
        // Asking for more characters than there are gives null, not the shorter text.
        QVERIFY(Strings::substring("abc", 4).isNull());
        QCOMPARE(Strings::toFirstUpper("água Fria"), "Água Fria");
        // Up to two quotes go from each side. In the next case the two sides overlap, and nothing
        // is left.
        QCOMPARE(Strings::removeSideQuotes("\"\"\"a\"\"\""), "\"a\"");
        QCOMPARE(Strings::removeSideQuotes("\"\"\""), "");
        // One pass only: what a replacement leaves behind is not replaced again.
        QCOMPARE(Strings::replaceAndXml("a&amp;b&amp;amp;"), "a&b&amp;");
        QCOMPARE(Strings::padLeft("7", "0", 3), "007");
        QCOMPARE(Strings::padRight("1234", "0", 3), "1234");
    }

    void numbersAreReadWithPointOrComma()
    {
        QCOMPARE(Strings::toNumber(" 2,5 "), 2.5);
        // The comma is a decimal sign, not one for thousands, so a second separator makes the text
        // no number.
        QCOMPARE(Strings::toNumber("1,234"), 1.234);
        QCOMPARE(Strings::toNumber("5."), 5);
        QCOMPARE(Strings::toPositiveNumber("-.5"), 0.5);
        for (const char* text : {"1,2,3", "1,234,567", "1.234,5", "12a", "inf", "-"})
            QVERIFY2(std::isnan(Strings::toNumber(text)), text);
    }

    void numbersAreWrittenShortWithAComma()
    {
        // Written with as few digits as still read back as the same number. There is no grouping,
        // and negative zero loses its sign.
        const QList<std::pair<double, QString>> cases = {{5.5, "5,5"},
                                                         {120, "120"},
                                                         {-0.0, "0"},
                                                         {0.1 + 0.2, "0,30000000000000004"},
                                                         {1234567.5, "1234567,5"},
                                                         {1.5e-7, "1,5e-7"},
                                                         {1e21, "1e+21"},
                                                         {NAN, "NaN"}};
        for (const auto& [number, text] : cases)
            QCOMPARE(Numbers::toString(number), text);
    }

    void aHalfRoundsUpwards()
    {
        QCOMPARE(Numbers::round(2.5, 0), 3);
        QCOMPARE(Numbers::round(-2.5, 0), -2);
        // The double nearest to 1.005 lies slightly below it, so the half is not reached.
        QCOMPARE(Numbers::round(1.005, 2), 1);
        QCOMPARE(Numbers::round(123 / 18.0, 1), 6.8);
        // Adding 0.5 and cutting would give 1 here, since the sum itself rounds up to 1.0.
        QCOMPARE(Numbers::round(0.49999999999999994, 0), 0);
    }

    void onlyOneIsTrue()
    {
        for (const QVariant& value : QVariantList{"1", 1, 1.0, true})
            QVERIFY(Booleans::toBoolean(value));
        // Text counts only when it is exactly 1.
        for (const QVariant& value : QVariantList{"true", "1.0", "0", 2, false, {}})
            QVERIFY(!Booleans::toBoolean(value));
    }

    void onlyAListWithElementsIsNotEmpty()
    {
        QStringListModel model({"a"});
        QVERIFY(!Arrays::isEmpty(QVariant::fromValue(&model)));
        QVERIFY(!Arrays::isEmpty(Arrays::fromVector(std::vector{1})));
        // A map or a text has content but is no list, so it counts as empty.
        for (const QVariant& value : QVariantList{{}, 5, "text", QVariantMap{{"a", 1}}, QStringList()})
            QVERIFY(Arrays::isEmpty(value));
    }

    void linesBecomeATable()
    {
        QCOMPARE(HTML::getStartTable(), "<table border=\"1\">");
        QCOMPARE(HTML::getStartTable("T"), "<table border=\"1\"><tr><th colspan=\"0\">T</th></tr>");
        // Only CRLF ends a line, so the lone newline stays in its cell. What follows the last CRLF
        // makes a row with one empty cell.
        QCOMPARE(CSV::toHTMLTable("a;b\nc\r\n"), "<tr><td>a</td><td>b\nc</td></tr><tr><td></td></tr>");
    }

    void brokenUtf8IsReadAllTheSame()
    {
        QCOMPARE(Strings::toUTF8(QString::fromLatin1("\xC3\xA7\xE2\x82\xAC")), "ç€");
        // The missing second byte counts as 0: the low five bits of C3 are 3, and 3 shifted by 6
        // is C0, the À.
        QCOMPARE(Strings::toUTF8(QString::fromLatin1("a\xC3")), "aÀ");
        // 81 is taken as the first of three bytes: 1 shifted by 12, 1 shifted by 6 and 2 make
        // 1042.
        QCOMPARE(Strings::toUTF8(QString::fromLatin1("\x81\x41\x42z")), "\u1042z");
        QVERIFY(Strings::toUTF8({}).isNull());
    }

    void theScramblerSpeaksAsTheBackEndDoes()
    {
        const QString key = QString("Ab3dEf6h").repeated(8);
        QCOMPARE(XOR::encode("patient|secret", key), "MQNHDSAIQhQyB1AWIBI=");
        QCOMPARE(XOR::decode("MQNHDSAIQg==", key), "patient");
        // Equal to the key, it scrambles to nothing but zeros, and outruns it.
        QCOMPARE(XOR::decode(XOR::encode(key + "Ab!", key), key), key + "Ab!");
        // Two units that read as one character leave one byte.
        QCOMPARE(XOR::encode(QString::fromLatin1("\xC3\xA9"), ""), "6Q==");
        // An empty text gives an empty one, while null stays null.
        QVERIFY(!XOR::encode("", key).isNull());
        QVERIFY(XOR::decode({}, key).isNull());
    }
};

QTEST_GUILESS_MAIN(TextsTest)
#include "TextsTest.moc"
