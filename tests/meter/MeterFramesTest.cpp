/*
 * Checks both directions of the exchange with a meter against fixed frames: the request for each
 * record number, and the reading of an answer into a time and a result. The one good answer also
 * serves as the pattern from which the damaged ones are made.
 */
#include "app/view/bluetooth/MeterFrames.h"

#include <QTest>

using app::MeterFrames;

namespace {

// Twenty-two bytes in hex, counted from 0. The time is in bytes 11 to 14 and the result in 15 to
// 18, both lowest byte first, so 4C000000 is 76. The last two bytes are the check value of bytes 6
// to 19.
const QString ANSWER = "02060603CD41"
                       "0210010506"
                       "AC865568"
                       "4C000000"
                       "03860B";

} // namespace

class MeterFramesTest : public QObject {
    Q_OBJECT

private slots:
    void theRequestsAreThoseThatTheMeterKnows()
    {
        const QStringList frames{
            "020A03051F0000034B5F", "020A00051F0100039BA6", "020A03051F0200032B31", "020A00051F030003FBC8",
            "020A03051F0400038B83", "020A00051F0500035B7A", "020A03051F060003EBED", "020A00051F0700033B14",
            "020A03051F080003EAF6", "020A03051F090003DAC1", "020A00051F0A00036A56", "020A03051F0B0003BAAF",
            "020A00051F0C0003CAE4", "020A03051F0D00031A1D", "020A00051F0E0003AA8A", "020A03051F0F00037A73",
            "020A00051F100003C8D2", "020A03051F110003182B", "020A00051F120003A8BC", "020A03051F1300037845",
            "020A03051F140003E8C0", "020A00051F1500033839", "020A03051F16000388AE", "020A00051F1700035857",
            "020A03051F18000389B5", "020A00051F190003594C", "020A03051F1A0003E9DB", "020A00051F1B00033922",
            "020A03051F1C00034969", "020A00051F1D00039990", "020A00051F1E0003C9C9", "020A03051F1F00031930",
            "020A00051F2000036D17", "020A03051F210003BDEE", "020A00051F2200030D79", "020A03051F230003DD80",
            "020A00051F240003ADCB", "020A03051F2500037D32", "020A00051F260003CDA5", "020A03051F2700031D5C",
            "020A00051F280003CCBE", "020A03051F2900031C47", "020A00051F2A0003ACD0", "020A03051F2B00037C29",
            "020A00051F2C00030C62", "020A03051F2D0003DC9B", "020A03051F2E00038CC2", "020A00051F2F00035C3B",
            "020A03051F300003EE9A", "020A00051F3100033E63"};
        QCOMPARE(frames.size(), MeterFrames::LAST_RECORD);
        // Records count from 1 but the frames carry a number from 0: request 50 has 31 in hex,
        // which is 49, as its sixth byte.
        for (int number = 1; number <= MeterFrames::LAST_RECORD; ++number)
            QCOMPARE(MeterFrames::request(number), frames[number - 1]);
    }

    void anAnswerGivesTheTimeOnTheMetersClock()
    {
        // In a zone three hours behind UTC, a conversion to local time would show up as 13:05
        // instead of 16:05.
        qputenv("TZ", "America/Sao_Paulo");
        for (const QString& answer : {ANSWER, ANSWER.toLower()}) {
            const auto record = MeterFrames::readAnswer(answer);
            QVERIFY(record);
            QCOMPARE(record->stamp(), "2025-06-20 16:05");
            QCOMPARE(record->result, 76U);
        }
        // 86459 is one day and 59 seconds; neither may show in the time of day.
        QCOMPARE(app::MeterRecord{86459}.time(), QTime(0, 0));
        // The seconds must stay unsigned: read as a signed 32-bit number, this one would fall
        // before 1970.
        QCOMPARE(app::MeterRecord{0xFFFFFFFF}.stamp(), "2106-02-07 06:28");
    }

    void aDamagedAnswerGivesNothing()
    {
        QStringList answers{{},
                            ANSWER.chopped(1),
                            ANSWER + "00",
                            QString(44, '0'),
                            "G" + ANSWER.mid(1),
                            ANSWER.chopped(2) + "  "};
        const QByteArray bytes = QByteArray::fromHex(ANSWER.toLatin1());
        // Flips each of the 128 bits from byte 6 to the end, one per answer; bit 53, for example,
        // is bit 5 of byte 6. The six bytes before are left alone, as the check value does not
        // cover them.
        for (int bit = 6 * 8; bit < bytes.size() * 8; ++bit) {
            QByteArray damaged = bytes;
            damaged[bit / 8] = static_cast<char>(bytes[bit / 8] ^ 1 << bit % 8);
            answers.append(damaged.toHex());
        }
        for (const QString& answer : answers)
            QVERIFY2(!MeterFrames::readAnswer(answer), qPrintable(answer));
    }
};

QTEST_APPLESS_MAIN(MeterFramesTest)
#include "MeterFramesTest.moc"
