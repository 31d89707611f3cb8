/*
 * Tests how entities become SQL statements and rows and come back again, with a fresh device for
 * each test. The synchronous manager answers at once, so its results are compared directly;
 * MobileManager and AsyncSQLiteManager answer through signals, so their tests wait in the event
 * loop. A failed save is told by an error text that is not null, a failed raw statement by a
 * thrown SQLError. Helpers read a whole table or list as one short text, so that one comparison
 * covers its rows and their order.
 */
#include "app/model/Food.h"
#include "app/model/User.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "sqlite/managers/MobileManager.h"
#include "sqlite/parameters/Parameter.h"
#include "support/TestDevice.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace framework;
using namespace sqlite;
using app::Food;

/// Has what no record of the application has: a stored boolean, a default and an index.
class Sample : public MobileEntity {
    Q_OBJECT
    ENTITY_TYPE(Sample)
    ENTITY_FIELD(bool, done, Done)
    ENTITY_FIELD(QString, label, Label)
    Q_CLASSINFO("NewField", "label=it's")
    Q_CLASSINFO("Index", "label")
};

namespace {

std::shared_ptr<Food> newFood(const QString& name, double carbohydrates = 1)
{
    auto food = std::make_shared<Food>();
    food->setName(name);
    food->setCarbohydrates(carbohydrates);
    food->markAsAdded();
    return food;
}

// Gives the first column of the first row. The select must yield a row, which an aggregate without
// group by does even over an empty table.
QVariant valueOf(const QString& select)
{
    return SQLiteManager::getSingleData(select).value().first();
}

// Rows a and b read as "ab". Over no rows group_concat gives null, which toString turns into an
// empty text.
QString storedFoods()
{
    return valueOf("select group_concat(name, '') from Food").toString();
}

QString names(const EntityListPtr& list)
{
    QString text;
    for (const auto& food : list->as<Food>())
        text += food->name();
    return text;
}

} // namespace

class SQLiteTest : public QObject {
    Q_OBJECT

    std::optional<testsupport::TestDevice> m_device;

private slots:
    void init()
    {
        m_device.emplace();
        SQLiteManager::open("test");
        AsyncSQLiteManager::open("test");
        QCOMPARE(SQLiteManager::createTable(Food::staticType()), QString());
    }

    void cleanup() { m_device.reset(); }

    void statementsHaveTheirKnownTexts()
    {
        QCOMPARE(
            valueOf("select group_concat(sql, '; ') from sqlite_master"),
            "CREATE TABLE Food (mobileentitystate integer, name text, unitid integer, carbohydrates real); "
            "CREATE INDEX IX_Food_mobileentitystate on Food(mobileentitystate)");
        const auto food = newFood("it's", 5.5);
        QCOMPARE(
            SQLiteQueryHelper::getInsertSQL(*food, false),
            "insert into Food(mobileentitystate, name, unitid, carbohydrates) values (0, 'it''s', 0, 5.5)");
        // Update and delete find their row by rowid, so one is given by hand. A null name has to
        // be written as null and not as ''.
        food->setRowid(4);
        food->setName({});
        food->setCarbohydrates(120);
        QCOMPARE(SQLiteQueryHelper::getUpdateSQL(*food),
                 "update Food set mobileentitystate = 3, name = null, unitid = 0, carbohydrates = 120 where "
                 "rowid = 4");
        QCOMPARE(SQLiteQueryHelper::getDeleteSQL(*food), "delete from Food where rowid = 4");
    }

    void aRecordComesBackAsItWasStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("carbohydrates");
        QTest::newRow("null") << QString() << 0.0;
        // The sum is 0.30000000000000004, which needs 17 significant digits to come back
        // unchanged.
        QTest::newRow("empty") << QString("") << 0.1 + 0.2;
        QTest::newRow("hostile") << "'); drop table Food; -- insert into ?" << 1e21;
        // Joined from pieces, because a text given as a plain C string would end at the zero
        // character.
        QTest::newRow("zero character") << QString("a") + QChar(0) + "b" << 1.5e-7;
        QTest::newRow("not Latin") << "pão 🍞" << -3.9;
    }

    void aRecordComesBackAsItWasStored()
    {
        QFETCH(QString, name);
        QFETCH(double, carbohydrates);
        QCOMPARE(SQLiteManager::saveEntity(newFood(name, carbohydrates)), QString());
        const auto food = SQLiteManager::getSingleEntity<Food>();
        QCOMPARE(food->name(), name);
        // A null and an empty QString compare as equal, so the line above cannot tell the first
        // two data rows apart.
        QCOMPARE(food->name().isNull(), name.isNull());
        // QCOMPARE allows doubles a small tolerance; == demands the same number.
        QVERIFY(food->carbohydrates() == carbohydrates);
        QCOMPARE(food->entityState(), Entity::UNCHANGED);
    }

    void aSaveFollowsTheChangeState()
    {
        QVERIFY(SQLiteManager::getSingleEntity<Food>()->isAdded());
        const auto food = newFood("a");
        QCOMPARE(SQLiteManager::saveEntity(food), QString());
        QCOMPARE(food->rowid(), 1);
        QCOMPARE(valueOf("select mobileentitystate from Food"), 2);

        food->setCarbohydrates(NAN);
        // SQLite would store NaN as null, so the save refuses it. The record stays modified, and
        // the next save with a valid number still writes it.
        QVERIFY(SQLiteManager::saveEntity(food).contains("NaN"));
        QVERIFY(food->isModified());
        food->setCarbohydrates(2);
        QCOMPARE(SQLiteManager::saveEntity(food), QString());
        QVERIFY(SQLiteManager::existRecord(Food::staticType(), "mobileentitystate = 3 and carbohydrates = ?",
                                           {2}));

        food->markAsDeleted();
        QCOMPARE(SQLiteManager::saveEntity(food), QString());
        QVERIFY(food->isDeleted());
        // A condition of blanks counts as none, so this asks whether the table has a row at all.
        QVERIFY(!SQLiteManager::existRecord(Food::staticType(), " "));
        QVERIFY_THROWS_EXCEPTION(SQLError, SQLiteManager::executeSQLStatement("select * from nothing"));
    }

    void aChangeThatReachesNoRowIsAnError()
    {
        const auto food = newFood("a");
        QCOMPARE(SQLiteManager::saveEntity(food), QString());
        SQLiteManager::executeSQLStatement("delete from Food");
        // The row was removed without the object knowing. The update, and then the delete, match
        // no row, and each has to report that.
        food->setName("b");
        QVERIFY(!SQLiteManager::saveEntity(food).isNull());
        QVERIFY(food->isModified());
        food->markAsDeleted();
        QVERIFY(!SQLiteManager::saveEntity(food).isNull());
        QCOMPARE(storedFoods(), "");

        const auto fresh = std::make_shared<Food>();
        QCOMPARE(SQLiteManager::saveEntity(fresh), QString());
    }

    void aFailedBatchCanBeTriedAgain()
    {
        const auto earlier = newFood("a");
        const auto bad = newFood("c", NAN);
        const Entities batch{newFood("b"), bad, newFood("d")};

        SQLiteManager::beginTransaction();
        QCOMPARE(SQLiteManager::saveEntity(earlier), QString());
        // The NaN in c fails the batch and rolls back the whole transaction: a, saved before it,
        // is gone too, and its object has rowid 0 again.
        QVERIFY(!SQLiteManager::saveEntities(batch).isNull());
        QCOMPARE(storedFoods(), "");
        QCOMPARE(earlier->rowid(), 0);
        QVERIFY(!SQLiteManager::saveEntities(batch).isNull());
        QCOMPARE(storedFoods(), "");

        bad->setCarbohydrates(1);
        // All four are inserted now, which needs each object to have kept or regained its added
        // state through both failures.
        QCOMPARE(SQLiteManager::saveEntities(Entities{earlier} + batch), QString());
        QCOMPARE(storedFoods(), "abcd");
    }

    void aFailedReplacementLeavesTheOldRows()
    {
        QCOMPARE(SQLiteManager::replaceTable(Food::staticType(), {newFood("a"), newFood("b")}), QString());
        // d fails on its NaN, so neither the removal of a and b nor the insert of c may remain.
        QVERIFY(!SQLiteManager::replaceTable(Food::staticType(), {newFood("c"), newFood("d", NAN)}).isNull());
        QCOMPARE(storedFoods(), "ab");
        QCOMPARE(SQLiteManager::replaceTable(Food::staticType(), {}), QString());
        QCOMPARE(storedFoods(), "");
    }

    void anOlderTableGainsItsNewFields()
    {
        // The name differs in case and label is lacking. createTable has to add the column to this
        // table, and the row already in it takes the declared default.
        SQLiteManager::executeSQLStatement("create table sample (mobileentitystate integer, done integer)");
        QCOMPARE(SQLiteManager::executeSQLStatement("INSERT INTO sample values (1, 5)").first()["rowid"], 1);
        // The second run finds the column and the index in place and must not fail on them.
        for (int run = 0; run < 2; ++run)
            QCOMPARE(SQLiteManager::createTable(Sample::staticType()), QString());

        const auto sample = SQLiteManager::getSingleEntity<Sample>();
        QVERIFY(sample->done());
        QCOMPARE(sample->label(), "it's");
        QCOMPARE(valueOf("select count(*) from sqlite_master where name = 'IX_Sample_label'"), 1);
    }

    void aPasswordIsNeverStoredInClear()
    {
        QCOMPARE(SQLiteManager::createTable(app::User::staticType()), QString());
        // A password that is stored as plain text is still read as it is; the next save replaces
        // it with a text that does not show it.
        SQLiteManager::executeSQLStatement("insert into User (password) values ('sesame')");
        const auto user = SQLiteManager::getSingleEntity<app::User>();
        QCOMPARE(user->password(), "sesame");

        user->markAsModified();
        QCOMPARE(SQLiteManager::saveEntity(user), QString());
        QVERIFY(!valueOf("select password from User").toString().contains("sesame"));
        QCOMPARE(SQLiteManager::getSingleEntity<app::User>()->password(), "sesame");
    }

    void aManagerEndsWithItsLaterQuery()
    {
        QCOMPARE(SQLiteManager::saveEntities({newFood("b"), newFood("C"), newFood("a")}), QString());
        QCOMPARE(SQLiteManager::createTable(Sample::staticType()), QString());
        MobileManager manager;
        QSignalSpy loaded(&manager, &MobileManager::loadEntitiesSucessfull);
        // The second request replaces the first, whose Sample records must not reach the list, so
        // one load is signalled for both.
        manager.getAllEntities(Sample::staticType());
        manager.getAllEntities(Food::staticType(), "name");
        QVERIFY(loaded.wait());
        // The sorting ignores case: by character code C (67) would come before a (97) and give
        // "Cab".
        QCOMPARE(names(manager.entities()), "abC");
        QCOMPARE(manager.entities()->getFirstEntity()->thread(), thread());

        // Neither a refresh nor a failed read changes the list. The free query only marks their end.
        const EntityListPtr list = manager.entities();
        manager.refresh();
        manager.getEntities(Food::staticType(), "select * from nothing");
        // This comparison does go by character code: of b, C and a, b alone is above a, so n is 1.
        manager.getDynamicEntities("select count(*) as n from Food where name > ?", {"a"});
        QTRY_VERIFY(manager.dynamicEntities());
        QCOMPARE(manager.dynamicEntities()->first()["n"], 1);
        QCOMPARE(manager.entities(), list);
        QCOMPARE(loaded.size(), 1);
    }

    void eachAnswerOfAReaderIsOfItsOwnQuerysClass()
    {
        QCOMPARE(SQLiteManager::saveEntities({newFood("a")}), QString());
        QCOMPARE(SQLiteManager::createTable(Sample::staticType()), QString());
        SQLiteManager::executeSQLStatement("insert into Sample (done, label) values (1, 'x')");
        AsyncSQLiteManager reader;
        QList<EntitiesEvent> answers;
        connect(&reader, &AsyncSQLiteManager::entitiesCompleted, this,
                [&](const EntitiesEvent& event) { answers.append(event); });
        reader.getAllEntities(Sample::staticType());
        reader.getAllEntities(Food::staticType());
        QTRY_COMPARE(answers.size(), 2);

        // The first answer is still delivered, but marked as overtaken. Its records must be built
        // as Sample and not as the Food that was asked for since.
        QVERIFY(answers.first().isSuperseded && !answers.last().isSuperseded);
        const auto samples = answers.first().entities->as<Sample>();
        QCOMPARE(&samples.first()->type(), &Sample::staticType());
        QCOMPARE(samples.first()->label(), "x");
        QCOMPARE(&answers.last().entities->getFirstEntity()->type(), &Food::staticType());
        QCOMPARE(names(answers.last().entities), "a");
    }

    void aManagerSavesOrDropsTheChangesToItsList()
    {
        QCOMPARE(SQLiteManager::saveEntities({newFood("a"), newFood("b")}), QString());
        MobileManager manager;
        QSignalSpy loaded(&manager, &MobileManager::loadEntitiesSucessfull);
        manager.getAllEntities(Food::staticType(), "name desc");
        QVERIFY(loaded.wait());

        // The order is b, a, so index 0 is b. Cancelling loads the list again in the same order,
        // which brings b back.
        manager.entities()->deleteEntityAt(0);
        manager.cancel();
        QVERIFY(loaded.wait());
        QCOMPARE(names(manager.entities()), "ba");

        manager.entities()->deleteEntityAt(0);
        manager.entities()->addEntity(newFood("c"));
        manager.save();
        QCOMPARE(manager.saveResult(), QString());
        QCOMPARE(storedFoods(), "ac");
        manager.getCount(Food::staticType(), "name = 'c'");
        QCOMPARE(manager.countEntities(), 1);
    }

    void anAnswerForAReaderThatHasGoneIsDropped()
    {
        // The manager is destroyed at the end of this statement, while its request may still be
        // under way.
        std::make_unique<MobileManager>()->getAllEntities(Food::staticType());
        AsyncSQLiteManager reader;
        AsyncSQLiteManager::close();
        reader.getAllEntities(Food::staticType());
        // The spy is set up after the request, so the error has to come through the event loop and
        // not during the call.
        QVERIFY(QSignalSpy(&reader, &AsyncSQLiteManager::entitiesError).wait());
    }

    void parametersComeBackAsTheyWereWritten()
    {
        QVERIFY_THROWS_EXCEPTION(SQLError, Parameter::getValue("key"));
        Parameter::initialize();
        QCOMPARE(Parameter::getValue("key", "default"), "default");
        // Turned into numbers, 007 would become 7 and 1.0 would lose its form, so values must stay
        // texts.
        for (const QString value : {"007", "1.0", "", "'; --", "true"}) {
            Parameter::setValue("key", value);
            QVERIFY(Parameter::haveValue("key", value));
        }
        QVERIFY(!Parameter::getBoolean("key", true));
        Parameter::addField("other");
        QCOMPARE(Parameter::getValue("other"), "null");
        Parameter::removeField("other");
        QVERIFY(!Parameter::existField("other"));

        // A second connection adds a trigger that makes each insert into fieldvalue fail. setValue
        // must then throw and leave the old value in place, whatever it had already changed.
        Connection(Connection::fileOf("parameters"))
            .execute("create trigger full after insert on fieldvalue begin select raise(abort, 'full'); end");
        QVERIFY_THROWS_EXCEPTION(SQLError, Parameter::setValue("key", "new"));
        QCOMPARE(Parameter::getValue("key"), "true");
    }
};

QTEST_GUILESS_MAIN(SQLiteTest)
#include "SQLiteTest.moc"
