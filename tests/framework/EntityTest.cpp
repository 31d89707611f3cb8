/*
 * Checks the state that an Entity keeps about itself, how EntityType turns values from the back
 * end into those of its fields, and how EntityList hides, drops and merges records. The state
 * links these parts: a setter moves an unchanged record to modified, and deleting from a list
 * hides a stored record but drops an added one.
 */
#include "app/model/Food.h"
#include "app/model/PrescriptionBasalInsulin.h"
#include "app/model/User.h"
#include "framework/datamanager/model/EntityList.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <ctime>

using namespace framework;
using app::Food;

namespace {

std::shared_ptr<Food> food(const QString& name, int state = Entity::UNCHANGED)
{
    auto record = std::make_shared<Food>();
    record->setName(name);
    // Set last, so that naming the record cannot alter the state asked for.
    record->setEntityState(state);
    return record;
}

QString names(const Entities& records)
{
    QString text;
    for (const EntityPtr& record : records)
        text += entityCast<Food>(record)->name();
    return text;
}

} // namespace

class EntityTest : public QObject {
    Q_OBJECT

private slots:
    void onlyAnotherValueModifiesAndOnlyAnUnchangedRecord()
    {
        for (const int state : {Entity::FRESH, Entity::UNCHANGED, Entity::ADDED, Entity::DELETED}) {
            const auto record = food("a", state);
            const QSignalSpy changed(record.get(), &Entity::changed);
            // The same value again brings no new state and no signal, so one signal is counted
            // below.
            record->setName("a");
            QCOMPARE(record->entityState(), state);
            record->setRowid(3);
            QCOMPARE(record->entityState(), state == Entity::UNCHANGED ? Entity::MODIFIED : state);
            QCOMPARE(changed.size(), 1);
        }

        // Null and empty differ here, although QString's own comparison calls them equal.
        const auto unnamed = food({});
        unnamed->setName("");
        QVERIFY(unnamed->isModified());
    }

    void aRecordOfABatchIsModifiedOnlyByForce()
    {
        // A record made while the mode is on ignores changes even after it is off, until forced.
        // The mode is static, so it must be ended before other records are made.
        Entity::enableBatchLoadingMode();
        const auto record = food("a");
        Entity::disableBatchLoadingMode();
        record->setName("b");
        QVERIFY(!record->isModified());
        record->markAsModified(true);
        QVERIFY(record->isModified());
    }

    void valuesOfTheBackEndTakeTheFieldsType_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<QVariant>("held");
        const auto row = [](const char* name, const char* field, const QVariant& sent, const QVariant& held) {
            QTest::newRow(name) << field << sent << held;
        };
        row("int as text", "unit", "1", 1);
        row("int as double", "id", 536870912.0, 536870912);
        row("int beyond 32 bits", "id", 3000000001.0, Q_INT64_C(3000000001));
        row("int at the lowest of 32 bits", "admin", -2147483648.0, Q_INT64_C(-2147483648));
        row("int as text beyond 32 bits", "id", "4294967295", Q_INT64_C(4294967295));
        // This is one more than 2 to the power of 53 and has no exact double, so the text must be
        // read without passing through one.
        row("int as text beyond a double's digits", "id", "9007199254740993", Q_INT64_C(9007199254740993));
        row("int out of range", "id", 1e300, 0);
        // The largest 64-bit integer is about 9.22e18. What lies beyond becomes 0 and is not cut
        // to size.
        row("int beyond 64 bits", "id", 1e19, 0);
        // The whole text must be a number; the leading 1 is not taken.
        row("int as SQL", "id", "1; drop table User", 0);
        row("number as text", "correctionfactor", "12.5", 12.5);
        row("number as null", "correctionfactor", {}, 0.0);
        row("number spelt infinite", "correctionfactor", "-Infinity", 0.0);
        row("number spelt INF", "correctionfactor", " INF ", 0.0);
        row("number spelt NaN", "correctionfactor", "NaN", 0.0);
        row("text as number", "name", 120.0, "120");
        row("text as null", "name", {}, {});
        row("day as date", "lastfooddate", QDateTime({2025, 6, 20}, {0, 0}, Qt::OffsetFromUTC, 3600),
            "2025-06-20");
    }

    void valuesOfTheBackEndTakeTheFieldsType()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, sent);
        const EntityType& type = app::User::staticType();
        // A name without a field is passed over without an error, and rowid is not taken from the
        // back end either.
        const EntityPtr user = type.create({{field, sent}, {"unknown", 1}, {"rowid", 9}});
        QTEST(type.field(field)->value(*user), "held");
        QCOMPARE(user->property("rowid"), 0);
    }

    void daysAndTimesSentAsMomentsKeepTheBackEndsDayAndTime()
    {
        // West of Greenwich, where a local reading of a moment falls on the day before.
        qputenv("TZ", "BRT3");
        tzset();
        const EntityType& type = app::PrescriptionBasalInsulin::staticType();
        const QDateTime eight(QDate(1970, 1, 1), QTime(8, 0), Qt::UTC);
        const QDateTime midnight(QDate(2025, 6, 20), QTime(0, 0), Qt::UTC);
        // This zone is three hours behind UTC: 08:00 reads 05:00 there, and the midnight reads
        // 21:00 on 19 June.
        const EntityPtr record =
            type.create({{"insulintime", eight}, {"time", eight.toLocalTime()}, {"date", midnight}});
        QCOMPARE(type.field(u"insulintime")->value(*record), "08:00");
        QCOMPARE(type.field(u"time")->value(*record), "08:00");
        QCOMPARE(type.field(u"date")->value(*record), "2025-06-20");
        qunsetenv("TZ");
        tzset();
    }

    void aListHidesStoredRecordsAndDropsAddedOnes()
    {
        EntityList list({food("a"), food("b"), food("c")});
        // Watches the model's signals and indexes through the changes that follow.
        const QAbstractItemModelTester tester(&list);
        QVERIFY(!list.anyPending());

        QVERIFY(list.deleteEntityAt(1)->isDeleted());
        // Positions count visible records: with b hidden only a and c are left, so 2 is past the
        // end.
        QVERIFY(!list.deleteEntityAt(2));
        // A hidden deletion alone does not count as pending.
        QVERIFY(!list.anyPending());
        const auto added = food("d");
        list.addEntityAt(added, 1);
        list.addEntity(food("e"));
        // Four records are visible and five are in the source, so the limit for a position is the
        // visible count.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.addEntityAt(food("f"), 5));
        QCOMPARE(names(list.visible()), "adce");
        QCOMPARE(names(list.source()), "abdce");
        QVERIFY(list.anyPending());

        // An added record was never stored, so it leaves the source as well and keeps its state.
        list.deleteEntity(added);
        QVERIFY(added->isAdded());
        QCOMPARE(names(list.source()), "abce");

        EntityList merged;
        // Hidden records come along in a merge; compact() is what drops them.
        merged.merge(list);
        QCOMPARE(names(merged.source()), "abce");
        QCOMPARE(names(merged.visible()), "ace");
        list.compact();
        QCOMPARE(names(list.source()), "ace");
    }
};

QTEST_GUILESS_MAIN(EntityTest)
#include "EntityTest.moc"
