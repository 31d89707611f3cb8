/*
 * Drives a test gateway through a remoting client and compares its answers with the rows that end
 * up in the database. Link joins the two and queues the answers as they arrive, so a test can wait
 * for each call or post many and collect later. New rows are numbered from 101, so an id in an
 * answer also tells how many were added before. Later tests script faults, restart the gateway or
 * run it as a program of its own.
 */
#include "amf/RemotingClient.h"
#include "amf/Value.h"
#include "gateway/services/WireForm.h"
#include "platform/Clock.h"
#include "support/TestDevice.h"
#include "support/TestGateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace std::chrono_literals;
using gateway::scramble;
using testsupport::TestGateway;

namespace {

// The numbers travel as EntityState, so the order counts: Added goes out as 2 and Deleted as 4.
enum State { Unmarked, Unchanged, Added, Modified, Deleted };

// Each reading also carries a member named unknown, so each successful save shows that a surplus
// member does no harm.
QVariant reading(State state, int id, double value, int userId = TestGateway::PATIENT_ID)
{
    return amf::makeObject(
        "Glucose",
        {{"EntityState", int(state)}, {"id", id}, {"userid", userId}, {"value", value}, {"unknown", 1}});
}

QVariant filter(const QString& field, const QString& condition, const QVariant& value = {})
{
    return QVariantMap{{"field", field},
                       {"condition", condition},
                       {"value", value},
                       {"isConditionCollection", amf::holds<QVariantList>(value)}};
}

QString column(const QVariant& rows, const QString& name)
{
    QStringList texts;
    for (const QVariant& row : rows.toList())
        texts.append(amf::membersOf(row).value(name).toString());
    return texts.join(' ');
}

/// A gateway, and a client that collects its answers: a fault as "fault" and its code.
struct Link {
    TestGateway gateway;
    testsupport::TestDevice device;
    amf::RemotingClient client;
    // User name and password, joined by a bar and scrambled. The post method sends it ahead of the
    // arguments, so a test that replaces it changes the credentials of the calls that follow.
    QString sessionKey = scramble("patient|secret");
    QVariantList answers;

    Link()
    {
        client.setEndPoint(gateway.endPoint());
        client.setRequestTimeout(60s);
        // Connected before the loops of nextAnswer. Qt calls slots in the order of connection, so
        // an answer is in the list by the time a loop quits.
        QObject::connect(&client, &amf::RemotingClient::result, &client,
                         [this](const amf::Token&, const QVariant& value) { answers.append(value); });
        QObject::connect(&client, &amf::RemotingClient::fault, &client,
                         [this](const amf::Token&, const amf::Fault& fault) {
                             answers.append("fault " + fault.faultCode);
                         });
    }

    // Takes the oldest answer, and runs an event loop only if none is waiting. With an empty list
    // a call must still be outstanding, or nothing would end the loop. The two connections go away
    // with the loop.
    QVariant nextAnswer()
    {
        QEventLoop loop;
        QObject::connect(&client, &amf::RemotingClient::result, &loop, &QEventLoop::quit);
        QObject::connect(&client, &amf::RemotingClient::fault, &loop, &QEventLoop::quit);
        if (answers.isEmpty())
            loop.exec();
        return answers.takeFirst();
    }
    QVariant call(const QString& service, const QString& operation, const QVariantList& arguments = {})
    {
        client.call(service, operation, arguments);
        return nextAnswer();
    }
    void post(const QString& operation, const QVariantList& arguments)
    {
        client.call("EntityService", operation, QVariantList{sessionKey} + arguments);
    }
    QVariant ask(const QString& operation, const QVariantList& arguments)
    {
        post(operation, arguments);
        return nextAnswer();
    }
    QVariant save(const QVariant& record) { return ask("SaveEntity", {record, false}); }
    QVariant saveAll(const QVariantList& records)
    {
        return ask("SaveEntities", {QVariant::fromValue(amf::ArrayCollection{records}), false});
    }
    QVariant query(const QString& text) { return ask("GetDynamicEntities", {text}); }
    // Reads the table directly, past the client. SQLite writes a real number with its fraction, so
    // a value of 90 reads 90.0 here but 90 in the result of column.
    QString storedValues()
    {
        return gateway.value("select group_concat(value, ' ') from glucose").toString();
    }
};

const QString SEND_FAILED = QString("fault ") + amf::Fault::SEND_FAILED;

} // namespace

class GatewayTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheRightCredentialsGetIn()
    {
        Link link;
        const auto login = [&](const QString& userName, const QString& password) {
            return link.call("LoginService", "ValidateLogin52345dfa",
                             {scramble(userName), scramble(password), ""});
        };
        QCOMPARE(link.call("LoginService", "IsServiceActive"), "true");
        QCOMPARE(login("patient", "Secret"), "fault 401");
        QCOMPARE(login("nobody", ""), "fault 401");

        const QVariant user = login("patient", "secret").toMap()["b"];
        QCOMPARE(amf::classNameOf(user), "User");
        QCOMPARE(amf::membersOf(user)["id"], "7");
        QCOMPARE(amf::membersOf(user)["email"], "MQNHDSAIQigkGlIJNQpTRi4QVA==");

        // The old key stops working once the account changes. The new password contains a bar
        // itself, so the key must be split at its first bar only.
        link.gateway.setAccount(7, "patient", "new|secret");
        QCOMPARE(link.save(reading(Added, 0, 90)), "fault 401");
        link.sessionKey = {};
        QCOMPARE(link.query("1"), "fault 401");
        link.sessionKey = scramble("patient|new|secret");
        QCOMPARE(link.ask("GetCount", {"Glucose"}), "0");
    }

    void aSaveFollowsTheStateOfItsRecord()
    {
        Link link;
        QCOMPARE(link.save(reading(Added, 0, 90)), 101);
        // An added record gets a new number whatever id it claims: this one says 101 and becomes
        // 102.
        QCOMPARE(link.save(reading(Added, 101, 100)), 102);
        QCOMPARE(link.save(reading(Modified, 101, 5.6)), 1);
        // An unchanged record counts as saved, but its 300 is not written. An unmarked reading
        // with id 0 and a change to a row that does not exist both answer false.
        QCOMPARE(link.save(reading(Unchanged, 101, 300)), 1);
        QCOMPARE(link.save(reading(Unmarked, 0, 300)), false);
        QCOMPARE(link.save(reading(Modified, 999, 300)), false);
        QCOMPARE(link.storedValues(), "5.6 100.0");

        // A batch succeeds or fails as a whole: there is no row 999, so the deletion of 101 ahead
        // of it must leave no trace.
        QCOMPARE(link.saveAll({reading(Deleted, 101, 0), reading(Modified, 999, 300)}), false);
        QCOMPARE(link.storedValues(), "5.6 100.0");
        // The number of the deleted row is not given out again, so the new reading becomes 103.
        QCOMPARE(link.saveAll({reading(Deleted, 102, 0), reading(Added, 0, 110)}), 1);
        QCOMPARE(link.saveAll({}), 1);
        const QVariant stored = link.ask("GetEntities", {"Glucose"});
        QCOMPARE(column(stored, "id"), "101 103");
        QCOMPARE(column(stored, "value"), "5.6 110");
    }

    void aReplyClearsItsUnansweredAlert()
    {
        Link link;
        link.gateway.execute("insert into unansweredalert (userid, alertid) values (7, 3), (7, 4), (8, 3)");
        // The reply has state 0, no id and no userid, yet it is stored as a new row of the caller.
        // Of the three alerts only number 3 of user 7 goes; number 3 of user 8 stays.
        QCOMPARE(link.save(
                     amf::makeObject("AlertReply", {{"EntityState", 0}, {"alertid", 3}, {"response", true}})),
                 101);
        QCOMPARE(link.gateway.value("select response from alertreply where userid = 7 and alertid = 3"), 1);
        QCOMPARE(column(link.query("alertid from unansweredalert where userid = 7"), "alertid"), "4");
        QCOMPARE(link.gateway.value("select count(*) from unansweredalert"), 2);
    }

    void readsAreFilteredAndSorted()
    {
        Link link;
        link.gateway.execute("insert into glucose (userid, value, notes) values (7, 90, 'it''s'), (7, 200, "
                             "null), (7, 60, '')");
        const auto values = [&](const QVariantList& filters, const QVariantList& sorters = {}) {
            return column(link.ask("GetEntities", {"Glucose", filters, sorters}), "value");
        };
        // All filters must hold, and a limit given as text is compared as a number: of 90, 200 and
        // 60, only 90 is above 60 and at most 90.
        QCOMPARE(values({filter("value", ">", 60), filter("value", "<=", "90")}), "90");
        // Null is not the same as empty: the reading of 60 has empty notes and is not found.
        QCOMPARE(values({filter("notes", "is null")}), "200");
        QCOMPARE(values({filter("notes", "like", "it'%")}), "90");
        QCOMPARE(values({filter("value", "not_in", QVariantList{90, 200})}), "60");
        QCOMPARE(values({}, {QVariantMap{{"field", "value"}, {"order", "desc"}}}), "200 90 60");
        QCOMPARE(link.ask("GetCount", {"Glucose", QVariantList{filter("value", "in", QVariantList{60, 90})}}),
                 "2");

        const QVariant first = link.ask("GetEntity", {"Glucose", QVariant()});
        QCOMPARE(amf::classNameOf(first), "Glucose");
        QCOMPARE(amf::membersOf(first)["value"], "90");
        QCOMPARE(link.ask("GetEntity", {"SOS", QVariant()}), QVariant());
    }

    void aPatientReachesOnlyTheirOwnRows()
    {
        Link link;
        link.gateway.setAccount(8, "other", "password");
        link.gateway.execute("insert into glucose (id, userid, value) values (500, 8, 250), (501, 7, 90)");

        QCOMPARE(link.save(reading(Added, 0, 1, 8)), false);
        QCOMPARE(link.save(reading(Modified, 500, 1)), false);
        QCOMPARE(link.save(reading(Deleted, 500, 1)), false);
        // A filter narrows the caller's own rows and cannot reach beyond them, so this counts 0
        // although user 8 has a row.
        QCOMPARE(link.ask("GetCount", {"Glucose", QVariantList{filter("userid", "=", 8)}}), "0");
        QCOMPARE(link.ask("GetCount", {"Glucose", QVariantList{filter("1 or 1", "=", 1)}}), "fault 400");
        QCOMPARE(link.ask("GetCount", {"Glucose", QVariantList{filter("id", "or", 1)}}), "fault 400");
        QCOMPARE(link.ask("GetEntities", {"account"}), "fault 404");

        // Free queries keep to the same rows: of the values 250 and 90 only the caller's 90 comes
        // back, even with the schema named.
        QCOMPARE(column(link.query("* from main.Glucose"), "value"), "90");
        QCOMPARE(column(link.query("* from user"), "id"), "7");
        QCOMPARE(link.query("* from account"), "fault 500");
        QCOMPARE(link.query("* from care.glucose"), "fault 500");
        // This recursion has no end, so the fault shows that the gateway breaks off a query that
        // runs on.
        QCOMPARE(
            link.query("count(*) from (with n(i) as (select 1 union all select i from n) select * from n)"),
            "fault 500");
        // The answer is not looked at. What counts is that the second statement was not carried
        // out and both rows remain.
        link.query("1; delete from glucose");
        QCOMPARE(link.storedValues(), "250.0 90.0");
    }

    void aMailIsWrittenToAFile()
    {
        Link link;
        QCOMPARE(link.call("MailService", "Send", {"nobody", "", "", false}), false);
        // The line break in the subject becomes one space, so Bcc stays part of the subject
        // instead of starting a header line.
        QCOMPARE(link.call("MailService", "Send", {"dr@example.org", "Diary\r\nBcc: x", "<p>Olá</p>", true}),
                 true);
        QCOMPARE(link.gateway.mails().size(), 1);

        QFile file(QFileInfo(link.gateway.configFile()).dir().filePath("mails/0001.eml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString message = file.readAll();
        QVERIFY(message.startsWith("To: dr@example.org\r\nSubject: Diary Bcc: x\r\n"));
        QVERIFY(message.contains("text/html") && message.endsWith("\r\n\r\n<p>Olá</p>"));
    }

    void aLongDiaryIsSavedWhole()
    {
        Link link;
        // All 2000 calls are posted before the first answer is awaited. A refusal or a fault
        // becomes 0 in toInt and so fails the check for an id above 100.
        for (int i = 0; i < 2000; ++i)
            link.post("SaveEntity", {reading(Added, 0, i), false});
        for (int i = 0; i < 2000; ++i)
            QVERIFY(link.nextAnswer().toInt() > 100);

        QCOMPARE(link.saveAll(QVariantList(20'000, reading(Added, 0, 90))), 1);
        QCOMPARE(link.ask("GetEntities", {"Glucose"}).toList().size(), 22'000);
    }

    void aChosenCallGoesWrong()
    {
        Link link;
        // The once rules are used up in the order given, ahead of the always rule although that
        // was set before most of them. The rule for SOS does not touch Glucose calls. The seven
        // saves therefore meet a refusal, a fault, a drop before storing, a drop after storing, a
        // delay and twice the fixed 57. Only the values 4 and 5 are stored, as rows 101 and 102.
        link.gateway.once("SaveEntity", "SOS").fault();
        link.gateway.always("SaveEntity").answer(57);
        link.gateway.once("SaveEntity", "Glucose").refuse();
        link.gateway.once("SaveEntity").fault();
        link.gateway.once("SaveEntity").dropBeforeStoring();
        link.gateway.once("SaveEntity").dropAfterStoring();
        link.gateway.once("SaveEntity").delay(20ms);
        double value = 0;
        for (const QVariant& answer : QVariantList{false, "fault 500", SEND_FAILED, SEND_FAILED, 102, 57, 57})
            QCOMPARE(link.save(reading(Added, 0, ++value)), answer);
        // Both drops look alike to the client; only the table shows that value 4 arrived and value
        // 3 did not.
        QCOMPARE(link.storedValues(), "4.0 5.0");
        QCOMPARE(link.gateway.count("SaveEntity", "Glucose"), 7);
    }

    void aChosenAnswerComesAsAPhpBackEndMayShapeIt()
    {
        Link link;
        link.gateway.once("SaveEntity").answerNumberAsText();
        // Two rules for one operation serve two calls in turn: the first query gets null, the
        // second gets three odd rows ahead of the real ones.
        link.gateway.once("GetDynamicEntities").answerNull();
        link.gateway.once("GetDynamicEntities").answerWithRowsBefore({"row", 5, QVariant()});
        // Rows count from 0, so this alters the second record, and only in the answer: the table
        // still holds 100.
        link.gateway.once("GetEntities").answerWithMember(1, "value", qInf());
        const QVariant text = link.save(reading(Added, 0, 90));
        QVERIFY(amf::holds<QString>(text));
        QCOMPARE(text.toString(), "101");
        QCOMPARE(link.save(reading(Added, 0, 100)), 102);

        QVERIFY(link.query("id from glucose").isNull());
        const QVariantList rows = link.query("id from glucose").toList();
        QCOMPARE(rows.mid(0, 3), QVariantList({"row", 5, QVariant()}));
        QCOMPARE(column(rows.mid(3), "id"), "101 102");

        const QVariantList records = link.ask("GetEntities", {"Glucose"}).toList();
        QCOMPARE(column(records, "value"), "90 inf");
        QCOMPARE(amf::classNameOf(records.at(1)), "Glucose");
        QCOMPARE(link.storedValues(), "90.0 100.0");
    }

    void heldCallsAnswerInTheOrderOfTheirRelease()
    {
        Link link;
        link.gateway.once("SaveEntity").holdAfterStoring();
        link.gateway.once("SaveEntity").holdBeforeStoring();
        for (int held = 1; held <= 2; ++held) {
            link.post("SaveEntity", {reading(Added, 0, held), false});
            // Waiting until each call is held keeps calls and rules paired. The first is stored
            // and then held, the second is held unstored, so the table has only 1.0.
            QTRY_COMPARE(link.gateway.heldCount(), held);
        }
        QCOMPARE(link.storedValues(), "1.0");
        // Position 1 is the second held call, which is stored only now and gets 102. The call
        // without a position then lets the remaining one go.
        link.gateway.release(1);
        QCOMPARE(link.nextAnswer(), 102);
        link.gateway.release();
        QCOMPARE(link.nextAnswer(), 101);
    }

    void anAnswerWrittenTwiceIsTheAnswerOfItsOwnCallOnly_data()
    {
        QTest::addColumn<QString>("sessionKey");
        QTest::addColumn<QVariant>("firstAnswer");
        QTest::addColumn<QString>("stored");
        // Rows are written as value:id. With a valid key the first save takes 101; a refused one
        // takes no number, so the ids of the two later saves move down by one.
        QTest::newRow("a result") << scramble("patient|secret") << QVariant(101) << "1.0:101 2.0:102 3.0:103";
        QTest::newRow("a fault") << "no session" << QVariant("fault 401") << "2.0:101 3.0:102";
    }

    void anAnswerWrittenTwiceIsTheAnswerOfItsOwnCallOnly()
    {
        QFETCH(QString, sessionKey);
        QFETCH(QVariant, firstAnswer);
        QFETCH(QString, stored);
        Link link;
        link.gateway.once("SaveEntity").answerTwice();
        link.sessionKey = sessionKey;
        QCOMPARE(link.save(reading(Added, 0, 1)), firstAnswer);
        link.sessionKey = scramble("patient|secret");
        // The copy comes on the connection as the next call goes, in place of its answer, which the back end
        // sends all the same: that call's fate is unknown.
        QCOMPARE(link.save(reading(Added, 0, 2)), QString("fault ") + amf::Fault::UNREADABLE);
        // The second save reached the table despite its unreadable answer, so the third gets 103
        // after a good first call and 102 after a refused one.
        QCOMPARE(link.save(reading(Added, 0, 3)), stored.endsWith("103") ? 103 : 102);
        QCOMPARE(link.gateway.value("select group_concat(value || ':' || id, ' ') from glucose"), stored);
    }

    void itComesBackAtTheAddressOfItsConfiguration()
    {
        Link link;
        QFile config(link.gateway.configFile());
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(QString(config.readAll()).contains('>' + link.gateway.endPoint().authority() + "/backend<"));

        // The client is given no new address, so an answer after the restart shows that the
        // gateway is back at the old one. Getting 102 in the second round shows that the rows
        // outlast a restart.
        for (int id = 101; id <= 102; ++id) {
            link.gateway.stop();
            QCOMPARE(link.save(reading(Added, 0, 90)), SEND_FAILED);
            link.gateway.start();
            QCOMPARE(link.save(reading(Added, 0, 90)), id);
        }
    }

    void theSamplePatientHasAllThatTheApplicationShows()
    {
        Link link;
        platform::Clock::set(QDateTime({2026, 3, 15}, {10, 30}));
        link.gateway.loadSamplePatient();
        link.gateway.loadSamplePatient();

        QCOMPARE(link.gateway.value("select min(date) || ' ' || max(date) from glucose"),
                 "2025-12-15 2026-03-15");
        // Date and time are joined without a gap and compared as text, which works because both
        // are written with the largest unit first.
        QVERIFY(link.gateway.value("select max(date || time) <= '2026-03-1510:30' from glucose").toBool());

        // Tried again a month later, the diary goes on up to that day, without a gap or a reading twice.
        const int before = link.gateway.value("select count(*) from glucose").toInt();
        platform::Clock::set(QDateTime({2026, 4, 15}, {23, 50}));
        link.gateway.loadSamplePatient();
        QCOMPARE(link.gateway.value("select max(date) from glucose"), "2026-04-15");
        // From 16 March to 15 April there are 16 + 15 = 31 days, each of which needs a reading.
        QCOMPARE(link.gateway.value("select count(distinct date) from glucose where date > '2026-03-15'"),
                 31);
        QCOMPARE(link.gateway.value("select count(*) from (select distinct date, time from glucose)"),
                 link.gateway.value("select count(*) from glucose"));
        QVERIFY(link.gateway.value("select count(*) from glucose").toInt() > before + 31 * 4);
        for (const QString kind : {"pill", "fingerpricking", "basalinsulin", "bolusinsulin"})
            QVERIFY(!link.query("* from prescription" + kind + " where userid = 7 and situation = 'A'")
                         .toList()
                         .isEmpty());
        QCOMPARE(link.query("question from unansweredalert join alert on alert.id = alertid").toList().size(),
                 2);

        const QVariantList foods = link.query("name, unitid, carbohydrates from food").toList();
        QVERIFY(foods.size() >= 100);
        QFile texts(":/assets/locale/en_US/resources.json");
        QVERIFY(texts.open(QIODevice::ReadOnly));
        const QJsonObject names = QJsonDocument::fromJson(texts.readAll()).object();
        // A food names its unit by id only, so each id needs a text in the application's bundle.
        for (const QVariant& food : foods)
            QVERIFY(names.contains("foodmanager.unit." + food.toMap()["unitid"].toString()));
    }

    void theProgramServesItsFolderAndReportsATakenPort()
    {
        Link link;
        const QTemporaryDir folder;
        QProcess program;
        // The link's gateway already listens on this port, so the program must give up with exit
        // code 1 and a single line of complaint.
        program.start(GATEWAY_PROGRAM,
                      {"--data-dir", folder.path(), "--port", QString::number(link.gateway.server().port())});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 1);
        const QByteArray complaint = program.readAllStandardError();
        QVERIFY2(complaint.count('\n') == 1 && complaint.contains("another program is using it"), complaint);

        // Port 0 lets the system choose a free port, and the program's first line ends with the
        // address to use. The second round counts 2 rows, so the first row was kept although the
        // program was killed rather than closed.
        for (const QString count : {"1", "2"}) {
            program.start(GATEWAY_PROGRAM, {"--data-dir", folder.path(), "--port", "0", "--sample"});
            QVERIFY(program.waitForReadyRead());
            link.client.setEndPoint(QString(program.readLine()).trimmed().section(' ', -1));
            link.save(amf::makeObject("SOS", {{"EntityState", int(Added)}}));
            QCOMPARE(link.ask("GetCount", {"SOS"}), count);
            program.kill();
            QVERIFY(program.waitForFinished());
        }
        // The patient's password must not stand in plain text in a file of the data folder.
        for (const QFileInfo& entry : QDir(folder.path()).entryInfoList(QDir::Files)) {
            QFile file(entry.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly) && !file.readAll().contains("secret"));
        }
    }
};

QTEST_GUILESS_MAIN(GatewayTest)
#include "GatewayTest.moc"
