/*
 * Checks the AMF decoder and encoder against recorded bodies, handwritten bytes and their own
 * output. The helpers turn a sample's JSON into the expected value, wrap a bare value in an
 * answer, and reduce an answer to its result or fault code, so that most tests are a single
 * comparison. Malformed or oversized input must come back as an UNREADABLE fault. The last test is
 * the counterweight: a large but honest answer must stay small and still be read.
 */
#include "amf/Envelope.h"
#include "amf/Messages.h"
#include "amf/Value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace amf;

namespace {

/// Whole HTTP bodies from other AMF implementations, each with what it means.
QVariantMap samples()
{
    // A file that cannot be opened or parsed gives an empty map, which
    // readsOtherImplementations_data() turns into a failure; without that check the test would
    // have no rows to fail on.
    QFile file(":/data/samples.json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).toVariant().toMap()
                                          : QVariantMap();
}

/// The value that a sample's meaning describes.
QVariant meant(const QVariant& json)
{
    if (holds<QVariantList>(json)) {
        QVariantList items;
        for (const QVariant& item : json.toList())
            items.append(meant(item));
        return items;
    }
    // JSON null arrives as a QVariant that holds a nullptr, while a decoded null is an invalid
    // QVariant, so it is converted before the two are compared.
    if (!holds<QVariantMap>(json))
        return json.isNull() ? QVariant() : json;

    QVariantMap members = json.toMap();
    for (QVariant& member : members)
        member = meant(member);
    // Taken out, not just read, so that "$type" does not turn up among the members of the object
    // made below. Without one the type is an empty text.
    const QString type = members.take("$type").toString();
    // The sample's text carries no zone. The 'Z' makes it UTC; otherwise it would be read as local
    // time and the test would depend on the machine.
    if (members.contains("$dateUtc"))
        return QDateTime::fromString(members["$dateUtc"].toString() + 'Z', Qt::ISODate);
    if (type == ArrayCollection::REMOTE_NAME)
        return QVariant::fromValue(ArrayCollection{members["$value"].toList()});
    // A "$value" stands for the whole map; without one, the remaining members make up the object.
    return members.value("$value", makeObject(type, members));
}

/// An answer whose result is the AMF0 value of these hex digits.
QByteArray answerOf(const QByteArray& hex)
{
    // The target's length, 000b, is the 11 characters of "/1/onResult" and must change with it.
    // The body's length is given as 0 whatever follows, so the decoder has to find the end from
    // the value itself. fromHex() skips spaces, which lets the rows below group their digits.
    return QByteArray::fromHex("0003 0000 0001 000b" + QByteArray("/1/onResult").toHex() + "0000 00000000"
                               + hex);
}

QString faultCodeOf(const QByteArray& bytes)
{
    const Answer answer = decodeAnswer(bytes);
    return std::holds_alternative<Fault>(answer) ? std::get<Fault>(answer).faultCode : "none";
}

QVariant resultOf(const QByteArray& bytes)
{
    const Answer answer = decodeAnswer(bytes);
    // A fault becomes a text, so a failed comparison prints the reason instead of throwing on the
    // wrong alternative.
    return std::holds_alternative<Fault>(answer) ? "fault: " + std::get<Fault>(answer).faultDetail
                                                 : std::get<QVariant>(answer);
}

/// An AMF0 array of arrays, each of which holds `width` references to the one before it.
QByteArray arraysOfReferences(int count, int width)
{
    const auto hex = [](int number, int digits) {
        return QByteArray::number(number, 16).rightJustified(digits, '0');
    };
    // The outer array takes reference 0 and the empty one reference 1, so the array made at a
    // place refers to the one before it by that same number. With a count of 2 and a width of 2,
    // the third array holds two references to the second, which holds two to the empty one: 4
    // empty arrays when expanded. Places are written in 4 hex digits, so the count must stay below
    // 65536.
    QByteArray value = "0a" + hex(count + 1, 8) + "0a00000000";
    for (int place = 1; place <= count; ++place)
        value += "0a" + hex(width, 8) + ("07" + hex(place, 4)).repeated(width);
    return value;
}

} // namespace

class CodecTest : public QObject {
    Q_OBJECT
private slots:
    void readsOtherImplementations_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("means");
        const QVariantMap all = samples();
        QVERIFY(!all.isEmpty());
        for (const auto& [name, sample] : all.asKeyValueRange()) {
            QTest::newRow(qPrintable(name)) << QByteArray::fromHex(sample.toMap()["hex"].toByteArray())
                                            << meant(sample.toMap()["means"]).toMap();
        }
    }

    void readsOtherImplementations()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, means);

        if (means.contains("result")) {
            QCOMPARE(resultOf(bytes), means["result"]);
        } else if (means.contains("fault")) {
            const auto fault = std::get<Fault>(decodeAnswer(bytes));
            QCOMPARE(fault.faultCode, means["fault"].toMap()["faultCode"].toString());
            QCOMPARE(fault.faultString, means["fault"].toMap()["faultString"].toString());
        } else {
            // A call is checked twice, as read from the sample and as read again after encoding,
            // so the encoder is held to the same meaning but not to the same bytes.
            for (const auto& call : {decodeCall(bytes), decodeCall(encodeCall(decodeCall(bytes).value()))}) {
                QVERIFY(call);
                const QVariantMap read{{"source", call->source},
                                       {"operation", call->operation},
                                       {"destination", call->destination},
                                       {"arguments", call->arguments}};
                QCOMPARE(read, means);
            }
        }

        // Every proper prefix, the empty one included, must be refused both as an answer and as a
        // call: a body that was cut off may never pass for a shorter valid one.
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            QCOMPARE(faultCodeOf(bytes.first(size)), Fault::UNREADABLE);
            QVERIFY(!decodeCall(bytes.first(size)));
        }
    }

    void anAnswerIsTakenOnlyForItsOwnCall_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("messageId");
        QTest::addColumn<QString>("faultCode");
        const QString ownCall = "5B1E0C52-7A44-4E0D-9C1B-0F6A2D3E8B77";
        QTest::newRow("a result to its call") << "answer/save" << ownCall << "none";
        QTest::newRow("a fault to its call") << "answer/login-refused" << ownCall << "401";
        // Expects UNREADABLE in place of the sample's own outcome: an answer to another call must
        // not hand over its result, nor its 401.
        QTest::newRow("a result to another") << "answer/save"
                                             << "12B2FAA4-0000" << Fault::UNREADABLE;
        QTest::newRow("a fault to another") << "answer/login-refused"
                                            << "12B2FAA4-0000" << Fault::UNREADABLE;
        // An answer without a message id cannot be matched, so it is accepted whatever id is asked
        // for.
        QTest::newRow("a result that names no call") << "answer/amf0-rows"
                                                     << "12B2FAA4-0000"
                                                     << "none";
    }

    void anAnswerIsTakenOnlyForItsOwnCall()
    {
        QFETCH(QString, sample);
        QFETCH(QString, messageId);
        QFETCH(QString, faultCode);
        const QByteArray bytes = QByteArray::fromHex(samples()[sample].toMap()["hex"].toByteArray());
        const Answer answer = decodeAnswer(bytes, messageId);
        QCOMPARE(std::holds_alternative<Fault>(answer) ? std::get<Fault>(answer).faultCode : "none",
                 faultCode);
    }

    void readsTheRarerTypes_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QVariant>("value");
        const auto row = [](const char* name, const QByteArray& hex, const QVariant& value) {
            QTest::newRow(name) << hex << value;
        };
        const QVariantMap a{{"a", true}};
        // The array itself takes reference 0 and the object in it 1, so 070001 repeats the object.
        row("AMF0 reference", "0a00000002 03 000161 0101 000009 070001", QVariantList{a, a});
        // The stated count is 0 although a member follows: members must be read up to the end
        // marker, not by the count.
        row("AMF0 keyed array", "08 00000000 000161 0101 000009", a);
        // The same layout with "0" as its only key has to come back as a list.
        row("AMF0 numbered array", "08 00000001 000130 0101 000009", QVariantList{true});
        // A list cannot hold the named member, so the numbered one joins it in a map under the key
        // "0".
        row("mixed array", "11 09 03 0361 03 01 02", QVariantMap{{"0", false}, {"a", true}});
        // The array is object 0 and the first XML value object 1. The second XML value refers to
        // 1, which works only if XML is counted among the objects.
        row("XML takes a place", "11 09 05 01 0b0361 0b02", QVariantList{"a", "a"});
        row("vector", "11 0d 05 00 ffffffff 00000002", QVariantList{-1, 2});
        row("dictionary", "11 11 03 00 060361 03", a);
        row("date that is no number", "11 08 01 7ff8000000000000", {});
    }

    void readsTheRarerTypes()
    {
        QFETCH(QByteArray, hex);
        QTEST(resultOf(answerOf(hex)), "value");
    }

    void readsWhatItWrites()
    {
        // The integers sit on both sides of the points where AMF3 needs another byte (127 and 128,
        // 16383 and 16384, 2097151 and 2097152) and where its integers end, at -268435456 and
        // 268435455. The repeated text can go as a reference, and 70000 characters exceed the
        // 65535 bytes of a short AMF0 text. The Glucose objects differ in whether "notes" is null,
        // absent or empty, which must survive even though they share a class name.
        const QVariantList values{
            QVariant(),
            true,
            false,
            0,
            127,
            128,
            16383,
            16384,
            2097151,
            2097152,
            4194304,
            268435455,
            268435456,
            -1,
            -268435456,
            -268435457,
            5.6,
            "",
            "após 🍞",
            "após 🍞",
            QString(70000, 'x'),
            QByteArray("\0\xff", 2),
            QDateTime::fromMSecsSinceEpoch(-1234, Qt::UTC),
            QVariantList(),
            QVariantMap(),
            QVariantMap{{"a", QVariantList{1, "a"}}},
            makeObject("Glucose", {{"id", 1}, {"notes", {}}}),
            makeObject("Glucose", {{"id", 2}}),
            makeObject("Glucose", {{"id", 3}, {"notes", ""}}),
            QVariant::fromValue(ArrayCollection{{1, QVariant::fromValue(ArrayCollection{})}})};

        for (const auto version : {Envelope::Version::Amf0, Envelope::Version::Amf3}) {
            // A null QString and an empty one compare equal in Qt, so each is checked on its own
            // below: the first must come back as no value, the second as a text that is not null.
            const QVariantMap sent{{"values", values}, {"null", QString()}, {"empty", ""}};
            const QVariantMap read =
                resultOf(Envelope{version, {{"/1/onResult", "", sent}}}.encode()).toMap();
            QCOMPARE(read["values"].toList(), values);
            QVERIFY(!read["null"].isValid());
            QVERIFY(!read["empty"].toString().isNull());
        }
    }

    void hostileInputIsAFault_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("HTML page") << QByteArray("<!DOCTYPE html><html><body>502 Bad Gateway</body></html>");
        QTest::newRow("no body") << QByteArray::fromHex("0003 0000 0000");
        QTest::newRow("unknown AMF0 type") << answerOf("04");
        QTest::newRow("unknown AMF3 type") << answerOf("11 12 01");
        QTest::newRow("unknown externalizable") << answerOf("11 0a 07 0361 01");
        QTest::newRow("bad AMF0 reference") << answerOf("07 0000");
        QTest::newRow("bad object reference") << answerOf("11 0a 02");
        QTest::newRow("bad text reference") << answerOf("11 06 00");
        QTest::newRow("bad traits reference") << answerOf("11 0a 01");
        // The array's only item refers to the array itself; following it would never end.
        QTest::newRow("AMF0 cycle") << answerOf("0a 00000001 07 0000");
        QTest::newRow("AMF3 cycle") << answerOf("11 09 03 01 09 00");
        // Claims 4294967295 items with one byte left, so memory must not be reserved on the word
        // of a count.
        QTest::newRow("absurd AMF0 array") << answerOf("0a ffffffff 05");
        QTest::newRow("absurd AMF0 text") << answerOf("0c ffffffff 61");
        QTest::newRow("absurd AMF3 array") << answerOf("11 09 ffffffff 01 01");
        QTest::newRow("absurd bytes") << answerOf("11 0c ffffffff 61");
        QTest::newRow("absurd traits") << answerOf("11 0a fffffff3 01 01");
        // A decoder that calls itself for each level without a limit would run out of stack here.
        QTest::newRow("AMF0 nesting") << answerOf(QByteArray("0a00000001").repeated(200000) + "05");
        QTest::newRow("AMF3 nesting") << answerOf("11" + QByteArray("090301").repeated(200000) + "01");
        // No array is written more than two levels deep, but the references chain 100 of them, so
        // depth has to be counted through references too.
        QTest::newRow("nesting by reference") << answerOf(arraysOfReferences(100, 1));
        // These 710 bytes would expand to 10^20 empty arrays in the last item alone, since each of
        // 20 steps multiplies by 10.
        QTest::newRow("object bomb") << answerOf(arraysOfReferences(20, 10));
        // One text of 65536 bytes and 65535 references to it: under 200 kB of input that would
        // unfold to 4 GiB if each reference were written out or copied.
        QTest::newRow("text bomb") << answerOf("11 09 888001 01 06 888001" + QByteArray("61").repeated(65536)
                                               + QByteArray("0600").repeated(65535));
    }

    void hostileInputIsAFault()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(faultCodeOf(bytes), Fault::UNREADABLE);
    }

    void aLongDiaryTravelsCompactly()
    {
        QVariantList readings;
        for (int id = 0; id < 20000; ++id) {
            readings.append(makeObject(
                "Glucose",
                {{"id", id}, {"carbohydrates", 45}, {"notes", QString("a long note ").repeated(20)}}));
        }
        const QByteArray bytes = encodeAnswer({}, readings);
        // Each note has 240 characters, so 12 bytes a record can be met only if the repeated text
        // and the member names are written once and then referred to. Reading the answer back also
        // shows that the limits on expansion leave room for 20000 records.
        QVERIFY(bytes.size() < 12 * readings.size());
        QVERIFY(resultOf(bytes).toList() == readings);
    }
};

QTEST_GUILESS_MAIN(CodecTest)
#include "CodecTest.moc"
