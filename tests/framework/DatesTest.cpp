/*
 * Checks how Dates, Times and the two formatters read, write and calculate days, times and names.
 * Some results hang on the time zone of the process, which initTestCase() sets for the whole run;
 * a test that changes it must put Rome back, as later ones count on its summer time. Tests of
 * language or of the patient's pattern build a TestDevice first. A slot ending in _data fills the
 * table whose rows the slot of the same name fetches.
 */
#include "framework/utils/Dates.h"
#include "framework/formatter/DateFormatter.h"
#include "framework/formatter/TimeFormatter.h"
#include "framework/locale/LocaleManager.h"
#include "framework/utils/Times.h"
#include "support/TestDevice.h"

#include <QTest>

#include <ctime>

using namespace framework;
using testsupport::TestDevice;

namespace {
// Day and month are both below 13, so a reader that swaps them yields a valid but different day, 3
// May.
const QDate MARCH_5(2000, 3, 5);
}

class DatesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Away from UTC, and with summer time: in 2025 it began on 30 March at 02:00.
        qputenv("TZ", "Europe/Rome");
        tzset();
    }

    void daysAreRead_data()
    {
        // Each text goes through two readers: lenient is what toDate() gives, strict what
        // stringToDate() gives with a pattern. An empty date means that the text is refused.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("lenient");
        QTest::addColumn<QDate>("strict");
        const auto row = [](const char* text, QDate lenient, QDate strict) {
            QTest::newRow(text) << text << lenient << strict;
        };
        row("2000-03-05", MARCH_5, MARCH_5);
        row("05/03/2000", MARCH_5, {});
        row("05.03.00", MARCH_5, {});
        // Here the lenient reader is the stricter one: it refuses a one-digit month and a time
        // after the day.
        row("2000-3-05", {}, MARCH_5);
        row("2000-03-05 10:00", {}, MARCH_5);
        row("2000-03-05x", {}, {});
        row("200003-05", {}, {});
        // The lenient reader carries overflow: February 2000 has 29 days, so the 31st becomes 2
        // March, and month 13 becomes January 2001. A month that is no number counts as 0, the
        // December before.
        row("2000-02-31", {2000, 3, 2}, {});
        row("2000-13-01", {2001, 1, 1}, {});
        row("2000-xx-05", {1999, 12, 5}, {});
        row("2000-03-xx", {}, {});
        row("0000-00-00", {}, {});
        row("  ", {}, {});
    }

    void daysAreRead()
    {
        QFETCH(QString, text);
        QTEST(Dates::toDate(text), "lenient");
        QTEST(Dates::stringToDate(text, "YYYY-MM-DD"), "strict");
    }

    void shortYearsTurnAtSeventy()
    {
        // One digit is enough for DD and for MM.
        QCOMPARE(Dates::stringToDate("5/3/69", "DD/MM/YY"), QDate(2069, 3, 5));
        QCOMPARE(Dates::stringToDate("5/3/70", "DD/MM/YY"), QDate(1970, 3, 5));
    }

    void daysAreWritten()
    {
        QCOMPARE(Dates::toDateISO(MARCH_5), "2000-03-05");
        QVERIFY(Dates::toDateISO({}).isNull());
        QCOMPARE(Dates::toDateNonISOWithoutDay(MARCH_5), "03-2000");
        QCOMPARE(Dates::toSQLDate(MARCH_5), "'20000305'");
        // No date gives a quoted empty text, and null only when the second argument asks for it.
        QCOMPARE(Dates::toSQLDate({}), "''");
        QVERIFY(Dates::toSQLDate({}, true).isNull());
    }

    void thePatientsPatternIsFollowed()
    {
        TestDevice device;
        QCOMPARE(DateFormatter::format(MARCH_5), "05-03-2000");
        DateFormatter::setFormatString(DateFormatter::DATE_FORMAT_MDYYYY);
        DateFormatter::setSeparator(DateFormatter::DATE_SEPARATOR_DOT);
        for (const char* text : {"2000-03-05", "2000-03-05 10:00:00", "2000-03-05T10:00"})
            QCOMPARE(DateFormatter::format(text), "3.5.2000");
        // Unlike Dates::toDate(), the formatter does not carry 31 February into March.
        for (const QVariant& value : QVariantList{{}, "", "soon", "2000-02-31", 5})
            QCOMPARE(DateFormatter::format(value), "");
    }

    void aMomentFromTheBackEndGivesItsDayAndTimeInAnyZone_data()
    {
        QTest::addColumn<QByteArray>("deviceZone");
        QTest::addColumn<int>("backEndOffset");
        for (const QByteArray zone : {"Europe/Rome", "America/Sao_Paulo", "Pacific/Honolulu", "Asia/Tokyo"}) {
            // From -10 to +13 the offsets span 23 hours. At 24 the midnights of two neighbouring
            // days would coincide, and no reader could tell them apart.
            for (const int hours : {0, 1, -3, -10, 9, 13})
                QTest::addRow("%s, back end at %+d", zone.constData(), hours) << zone << hours * 3600;
        }
    }

    // What the back end's zone is, no one knows: its midnight must give its day from either side.
    void aMomentFromTheBackEndGivesItsDayAndTimeInAnyZone()
    {
        QFETCH(QByteArray, deviceZone);
        QFETCH(int, backEndOffset);
        qputenv("TZ", deviceZone);
        tzset();
        const QDateTime midnight(MARCH_5, QTime(0, 0), Qt::OffsetFromUTC, backEndOffset);
        QCOMPARE(Dates::toDate(midnight), MARCH_5);
        // The same moment seen from the device: midnight at +13 is 01:00 on 4 March in Honolulu,
        // yet the day must stay 5 March.
        QCOMPARE(Dates::toDate(midnight.toLocalTime()), MARCH_5);
        const QDateTime eight(QDate(1970, 1, 1), QTime(8, 0), Qt::UTC);
        // The time is the UTC reading of the moment, so 08:00 must survive the move to local time.
        QCOMPARE(TimeFormatter::format(eight.toLocalTime()), "08:00");
        QCOMPARE(Times::toTimeISO(Times::toTime(eight), true), "08:00:00");
        qputenv("TZ", "Europe/Rome");
        tzset();
    }

    void theCalendarCarries()
    {
        QCOMPARE(Dates::getEndDay(QDate(2000, 2, 10)), QDate(2000, 2, 29));
        QCOMPARE(Dates::getEndDate(2000, 12), QDate(2000, 12, 31));
        // Month 0 is the December of the year before.
        QCOMPARE(Dates::getStartDate(2000, 0), QDate(1999, 12, 1));
        // True when the second day is the later one, whatever the name suggests.
        QVERIFY(Dates::isBiggerThen(MARCH_5, MARCH_5.addDays(1)));
        QVERIFY(!Dates::isBiggerThen(MARCH_5, MARCH_5));
        QVERIFY(!Dates::isBiggerOrEqualThen(MARCH_5.addDays(1), MARCH_5));
        // 36 hours give 2, and the sign is dropped although the later day comes first. The day
        // below has only 23 hours in Rome and must still give 1.
        QCOMPARE(Dates::getDaysBetweenDates(QDateTime({2000, 3, 2}, {12, 0}), QDate(2000, 3, 1).startOfDay()),
                 2);
        QCOMPARE(Dates::getDaysBetweenDates(QDate(2025, 3, 30).startOfDay(), QDate(2025, 3, 31).startOfDay()),
                 1);
    }

    void aTimestampIsTheWallClockEvenInTheSkippedHour()
    {
        for (const QDateTime& wall :
             {QDateTime({1970, 1, 2}, {0, 0}, Qt::UTC), QDateTime({2025, 3, 30}, {2, 30}, Qt::UTC)}) {
            // The clock reading in UTC is kept as it stands. 02:30 on 30 March 2025 does not exist
            // in Rome, yet the result must be valid and show it.
            const QDateTime read = Dates::unixTimestampToDate(wall.toSecsSinceEpoch());
            QVERIFY(read.isValid());
            // Compared apart, because two QDateTime are equal when their moments are, whatever
            // their clocks show.
            QCOMPARE(read.date(), wall.date());
            QCOMPARE(read.time(), wall.time());
        }
    }

    void timesAreReadAndWritten()
    {
        // Overflow runs round the clock: 24:61 is midnight plus 61 minutes, 01:01. A fraction or a
        // one-digit second is dropped, an hour that is no number counts as 0, and a one-digit hour
        // gives no time.
        const QList<std::pair<QString, QString>> cases = {{"08:30", "08:30:00"},   {"08:30:15.5", "08:30:15"},
                                                          {"08:30:1", "08:30:00"}, {"24:61", "01:01:00"},
                                                          {"xx:30", "00:30:00"},   {"8:30", {}}};
        for (const auto& [text, written] : cases)
            QCOMPARE(Times::toTimeISO(Times::toTime(text), true), written);
        // Unlike Times::toTime(), this reader leaves out the seconds and refuses an hour that is
        // no number.
        QCOMPARE(Dates::toTime("08:30:15"), QTime(8, 30));
        QVERIFY(!Dates::toTime("xx:30").isValid());
        QVERIFY(TimeFormatter::format("08:30").isNull());
    }

    void theDialHasNoHourZero()
    {
        QCOMPARE(TimeFormatter::format12H({0, 30}), "12:30 AM");
        QCOMPARE(TimeFormatter::format12H({11, 59}), "11:59 AM");
        QCOMPARE(TimeFormatter::format12H({12, 5}), "12:05 PM");
        QCOMPARE(TimeFormatter::format12H({15, 20, 45}, true), "03:20:45 PM");
    }

    void namesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("quarter");
        QTest::newRow("en_US") << "March 5, 2000"
                               << "Sunday"
                               << "1st quarter";
        QTest::newRow("pt_PT") << "5 de março de 2000"
                               << "domingo"
                               << "1.º trimestre";
        QTest::newRow("pt_BR") << "março 5, 2000"
                               << "domingo"
                               << "1º trimestre";
        QTest::newRow("es_ES") << "5 de marzo 2000"
                               << "domingo"
                               << "1.er trimestre";
        QTest::newRow("it_IT") << "5 marzo 2000"
                               << "domenica"
                               << "1º trimestre";
    }

    void namesFollowTheLanguage()
    {
        TestDevice device;
        // The tag of the row is the language code itself.
        LocaleManager::changeLanguage(QTest::currentDataTag());
        QTEST(Dates::getFullDateString(MARCH_5), "full");
        QTEST(Dates::getDayOfWeek(MARCH_5), "weekday");
        QTEST(Dates::getQuarterName(MARCH_5), "quarter");
    }

    void monthNamesWrapAndFollowTheLanguage()
    {
        TestDevice device;
        QCOMPARE(Dates::getMonthNameByID(0), "December");
        LocaleManager::changeLanguage("it_IT");
        QCOMPARE(Dates::getMonthNameByID(13), "gennaio");
        // The empty first entry lets the number of a month serve as its index.
        QCOMPARE(Dates::getMonthNames(true).mid(0, 2), QStringList({"", "gennaio"}));
    }
};

QTEST_GUILESS_MAIN(DatesTest)
#include "DatesTest.moc"
