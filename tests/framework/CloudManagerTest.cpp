/*
 * Runs CloudManager and the service classes under it against the session's gateway, which executes
 * SQL, logs the calls it receives and can be told what to answer. A test typically fills a table,
 * sends a request and waits for the signal or property that the answer changes, as results come
 * through the event loop. What was sent is then read from the log, and what was stored from the
 * database.
 */
#include "framework/datamanager/cloud/CloudManager.h"
#include "amf/Value.h"
#include "app/model/Glucose.h"
#include "framework/datamanager/cloud/QueryHelper.h"
#include "framework/datamanager/cloud/RemoteServiceFactory.h"
#include "framework/datamanager/xml/XMLLoader.h"
#include "support/TestSession.h"

#include <QSignalSpy>
#include <QTest>

using namespace framework;
using app::Glucose;
using testsupport::TestSession;

class CloudManagerTest : public QObject {
    Q_OBJECT

private slots:
    void readsRecordsRowsAndCounts()
    {
        TestSession session;
        session.gateway.execute("insert into glucose (userid, date, value) values "
                                "(7, '2025-06-20', 5.5), (7, '2025-06-21', 120), (7, '2025-06-22', 99)");
        CloudManager manager;
        manager.setEntityName("Glucose");

        const FilterCollection filters(Filter("date", Condition::LESSER, QDate(2025, 6, 22)));
        // Two rows lie before 22 June, and sorted downwards the 5.5 comes last.
        manager.getEntities(filters, SorterCollection({"value", Sorter::DESCENDING}));
        QVERIFY(QSignalSpy(&manager, &CloudManager::loadEntitiesSucessfull).wait());
        QCOMPARE(manager.entities()->length(), 2);
        QCOMPARE(manager.entities()->as<Glucose>().last()->value(), 5.5);
        QVERIFY(!manager.entities()->anyPending());

        // Three requests are under way at once, and each answer lands in a property of its own, so
        // the wait below is for all three.
        manager.getEntity(FilterCollection(Filter("value", Condition::EQUAL, 99)));
        manager.getCount(filters);
        manager.getDynamicSQL("max(value) as highest from glucose");
        QTRY_VERIFY(manager.entity() && manager.dynamicEntities() && manager.countEntities() == 2);
        QCOMPARE(entityCast<Glucose>(manager.entity())->date(), "2025-06-22");
        QCOMPARE(manager.dynamicEntities()->first()["highest"].toInt(), 120);

        manager.getEntities({}, SorterCollection({"date"}));
        QVERIFY(QSignalSpy(&manager, &CloudManager::loadEntitiesSucessfull).wait());
        // Having no filters is sent as null in the third argument, not as an empty list. The log
        // already holds an earlier GetEntities, hence last().
        const QVariantList arguments = session.gateway.calls("GetEntities").last().arguments;
        QCOMPARE(arguments.size(), 4);
        QVERIFY(arguments.at(2).isNull());
    }

    void anAnswerOfAnotherFormIsNotAnnounced()
    {
        TestSession session;
        CloudManager manager;
        const QSignalSpy loaded(&manager, &CloudManager::loadEntitiesSucessfull);
        for (const QVariant& answer :
             {QVariant(), QVariant("x"), QVariant(QVariantList{QVariantMap{{"id", 1}}})}) {
            // A list is in place before each request, so that its removal shows the answer has
            // been handled; without it the check would pass at once.
            manager.setEntities(std::make_shared<EntityList>());
            session.gateway.once("GetEntities").answer(answer);
            manager.getEntities();
            QTRY_VERIFY(!manager.entities());
        }
        QVERIFY(loaded.isEmpty());
    }

    void savesAListWithItsHiddenRecordsAndReadsItAgain()
    {
        TestSession session;
        session.gateway.execute("insert into glucose (userid, value) values (7, 1), (7, 2)");
        CloudManager manager;
        manager.setEntityName("Glucose");
        manager.getEntities(CloudManager::userFilter());
        QTRY_VERIFY(manager.entities());

        // A stored record is only hidden, so that save() can still have it deleted in the
        // database.
        manager.entities()->deleteEntityAt(0);
        entityCast<Glucose>(manager.entities()->createEntity(Glucose::staticType()))->setValue(3);
        manager.save();
        // After saving, the manager loads the list again, which is what this signal reports. By
        // then 1 is deleted, 2 untouched and 3 inserted.
        QVERIFY(QSignalSpy(&manager, &CloudManager::loadEntitiesSucessfull).wait());
        QCOMPARE(session.gateway.value("select group_concat(value) from glucose"), "2.0,3.0");

        const auto sent =
            session.gateway.calls("SaveEntities").first().arguments.at(1).value<amf::ArrayCollection>();
        // The names of all members sent for the new record, in sorted order; a field added to
        // Glucose would change them.
        QCOMPARE(amf::membersOf(sent.source.last()).keys().join(' '),
                 "EntityState carbohydrates date id insulineunits mealid notes postprandial time timeofdayid "
                 "userid value");
    }

    void tellsARefusalFromAnAcceptance()
    {
        const TestSession session;
        CloudManager manager;
        const auto refusals = [&] {
            QStringList refused;
            for (const QVariant& answer : QVariantList{false, true, 0, "0", 1, 2, 3.0, "4", 57, "ok", {}}) {
                // A refused null would show as a trailing space, as its text is empty.
                if (manager.isRefusal(answer))
                    refused.append(answer.toString());
            }
            return refused.join(' ');
        };
        QCOMPARE(refusals(), "false 0 0");
        manager.setEntities(std::make_shared<EntityList>());
        // The verdict depends on the list held: when it is empty, not even false or 0 is a
        // refusal. With one new record 2, 3 and 4 are refused as well, while 1 and 57 pass.
        QCOMPARE(refusals(), "");
        manager.entities()->createEntity(Glucose::staticType());
        QCOMPARE(refusals(), "false 0 0 2 3 4");
    }

    void composesQueriesSafely()
    {
        QueryHelper query("food");
        query.addField("rowid");
        query.addField("name", "n");
        query.addFilter("name", Condition::LIKE, "O'N%", Condition::AND);
        query.addFilter("unitid", Condition::IN, "(1, 2)");
        query.addGroup("name");
        query.addOrder("name", false);
        // The quote in the LIKE text is doubled, while the IN list goes in as written, so its
        // caller must supply finished SQL. The text starts with a space and has no select.
        QCOMPARE(query.getSQL(),
                 " rowid, name as n from food where name like 'O''N%' and unitid in (1, 2) group by name"
                 " order by name desc");

        FilterCollection filters;
        // Zero is a value and is kept. EQUAL without a value throws and adds nothing, whereas
        // IS_NULL needs none.
        filters.addFilter("value", Condition::EQUAL, 0);
        filters.addFilter("notes", Condition::IS_NULL);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, filters.addFilter("value", Condition::EQUAL));
        QCOMPARE(filters.getFilterArray().size(), 2);
    }

    void aServiceTakesItsAddressFromTheConfiguration()
    {
        TestSession session;
        RemoteService::Settings& settings = RemoteService::shared();
        // Services share these settings, so the address is emptied first; it can then come only
        // from the configuration.
        settings.endPoint.clear();
        settings.sslMode = false;
        int globalFaults = 0;
        settings.globalFault = [&](const FaultEvent&) { ++globalFaults; };
        XMLLoader::load(
            "assets/config/config.xml", this, [] {}, [](const QString& error) { QFAIL(qPrintable(error)); });
        QTRY_VERIFY(XMLLoader::getXML());

        QObject owner;
        RemoteService* service =
            RemoteServiceFactory::createInstance(&owner, "LoginService", "IsServiceActive");
        QCOMPARE(settings.endPoint, session.gateway.endPoint().toString());
        QSignalSpy results(service, &RemoteService::result);
        const amf::Token token = service->call();
        QVERIFY(results.wait());
        QCOMPARE(results.first().first().value<ResultEvent>().token, token);

        session.gateway.stop();
        // recall() repeats the last call. With no listener on the service's own fault signal the
        // global handler gets the failure; with one it does not, and the count stays at 1.
        service->recall();
        QTRY_COMPARE(globalFaults, 1);
        QSignalSpy ownFaults(service, &RemoteService::fault);
        connect(service, &RemoteService::fault, this, [] {});
        service->recall();
        QVERIFY(ownFaults.wait());
        QCOMPARE(globalFaults, 1);

        // Building a service is enough to work the new folder into the shared address.
        settings.entityEndPoint = "v2";
        const RemoteService next;
        QVERIFY(settings.endPoint.endsWith("/backend/v2/gateway.php"));
    }
};

QTEST_GUILESS_MAIN(CloudManagerTest)
#include "CloudManagerTest.moc"
