/*
 * Tests the upload of saved readings against a back end that can be told to refuse, hold, lose or
 * alter its answers. A save with upload, or a later sync of a pending row, sends the reading, and
 * the answer gives the row its key. Tests script the gateway before the call it is meant for, wait
 * on a count of ended uploads and compare the rows of both sides. A negative, provisional key
 * marks a pending row that the back end may have stored, so the reading is looked for before it
 * goes again. The aim is one record for each reading.
 */
#include "amf/Value.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "sqlite/upload/RemoteKeys.h"
#include "sqlite/upload/UploadQueue.h"
#include "support/TestSession.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

using namespace sqlite;
using app::Glucose;

class UploadTest : public QObject {
    Q_OBJECT

    std::optional<testsupport::TestSession> m_session;
    // Counts the uploads that have ended, whether accepted, refused or lost. Tests wait on it,
    // because a row that stays pending does not show that its upload is over.
    int m_finished = 0;

    testsupport::TestGateway& gateway() { return m_session->gateway; }

    void save(const std::shared_ptr<Glucose>& reading, bool upload = true)
    {
        const SaveOptions options{.syncCloud = upload, .syncCloudFinishedFunction = [this] { ++m_finished; }};
        QCOMPARE(SQLiteManager::saveEntity(reading, options), QString());
    }

    // The returned object gets the key when the upload is accepted. After an unusable answer it
    // can still have id 0 while its row holds a provisional key.
    std::shared_ptr<Glucose> add(double value, bool upload = true)
    {
        auto reading = std::make_shared<Glucose>();
        reading->setValue(value);
        reading->markAsAdded();
        save(reading, upload);
        return reading;
    }

    /// As the automatic upload does.
    void uploadStoredRow()
    {
        // Read afresh, so that the row goes with what the table holds now and not with the values
        // of an older object in the test. Marking it makes it count as changed though no field was
        // set.
        const auto row = SQLiteManager::getSingleEntity<Glucose>();
        row->markAsModified();
        SQLiteManager::syncRemoteEntity(row, [this] { ++m_finished; });
    }

    /// As the automatic upload does: every pending row at once.
    void uploadPendingRows()
    {
        const QString select =
            SQLiteQueryHelper::getSelectSQL(Glucose::staticType(), SQLiteQueryHelper::PENDING);
        for (const auto& row :
             SQLiteManager::getEntitiesFromSQL(Glucose::staticType(), select)->as<Glucose>()) {
            row->markAsModified();
            SQLiteManager::syncRemoteEntity(row, [this] { ++m_finished; });
        }
    }

    /// Whether the back end holds each reading once, under the key of its row, which is accepted.
    QString differences()
    {
        // Sorted by value, since the two sides may have stored the readings in a different order.
        // Two readings give, for example, "5.5:101 6.5:102" on both.
        const QString select =
            "select group_concat(value || ':' || id, ' ') from (select * from %1 order by value)";
        const QString local = SQLiteManager::getSingleData(select.arg("Glucose"))->first().toString();
        const QString remote = gateway().value(select.arg("glucose")).toString();
        if (local != remote)
            return local + " on the device, " + remote + " on the back end";
        // Equal lists are not enough, as a row can have its key and still be pending. The function
        // is named with its class because the variable local hides it.
        if (SQLiteManager::existRecord(Glucose::staticType(), "mobileentitystate <> 1 or id <= 0"))
            return "pending rows: " + ::UploadTest::local();
        return {};
    }

    /// Each row as "value:id:upload state".
    static QString local()
    {
        // "5.5:101:1" is a reading of 5.5 accepted under the key 101. State 2 is a new row not yet
        // accepted, and 3 a changed one.
        const QString select =
            "select group_concat(value || ':' || id || ':' || mobileentitystate) from Glucose";
        return SQLiteManager::getSingleData(select)->first().toString();
    }

    QString remote()
    {
        return gateway().value("select group_concat(value || ':' || id) from glucose").toString();
    }

    /// As when the device is full.
    static void failUpdates(bool fail = true)
    {
        // The trigger stops updates but not inserts: a reading can still be saved, while its key
        // or acceptance cannot be written. It is part of the database, so it outlasts a new open
        // and has to be dropped.
        SQLiteManager::executeSQLStatement(
            fail ? "create trigger full before update on Glucose begin select raise(abort, 'full'); end"
                 : "drop trigger full");
    }

private slots:
    void init()
    {
        m_session.emplace();
        m_finished = 0;
        SQLiteManager::open("test");
        QCOMPARE(SQLiteManager::createTable(Glucose::staticType()), QString());
    }

    void cleanup() { m_session.reset(); }

    void aRowIsAcceptedUnderItsKeyAndKeepsIt()
    {
        const auto reading = add(5.5, false);
        reading->setUserid(0);
        save(reading);
        QTRY_COMPARE(m_finished, 1);
        QCOMPARE(local(), "5.5:101:1");
        QCOMPARE(reading->id(), 101);
        // The reading was saved with user 0, yet it has to be sent with the user id of the
        // session, 7.
        QCOMPARE(amf::membersOf(gateway().calls().first().arguments.at(1))["userid"], 7);

        reading->setValue(6.5);
        save(reading);
        QTRY_COMPARE(m_finished, 2);
        QCOMPARE(local(), "6.5:101:1");
        QCOMPARE(remote(), "6.5:101");
    }

    void anIdAnsweredAsATextIsTheKeyToo()
    {
        gateway().once("SaveEntity").answerNumberAsText();
        const auto reading = add(5.5);
        QTRY_COMPARE(m_finished, 1);
        QCOMPARE(local(), "5.5:101:1");
        QCOMPARE(reading->id(), 101);

        // The change has to go out under 101; sent as new, it would make a second record.
        reading->setValue(6.5);
        save(reading);
        QTRY_COMPARE(m_finished, 2);
        QCOMPARE(local(), "6.5:101:1");
        QCOMPARE(remote(), "6.5:101");
    }

    void aTextAnswerIsAKeyOnlyWhenItHoldsAWholeNumberAbove0_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        // A signed integer of 29 bits ends at 268435455, below this key.
        QTest::newRow("beyond 29 bits") << "300000003"
                                        << "5.5:300000003:1";
        QTest::newRow("a fraction") << "12.5"
                                    << "pending";
        QTest::newRow("below 0") << "-4"
                                 << "pending";
        QTest::newRow("beyond an int") << "4000000000"
                                       << "5.5:4000000000:1";
        QTest::newRow("digits among others") << "id 12"
                                             << "pending";
    }

    void aTextAnswerIsAKeyOnlyWhenItHoldsAWholeNumberAbove0()
    {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        gateway().once("SaveEntity").answer(answer);
        add(5.5);
        QTRY_COMPARE(m_finished, 1);
        // The provisional key is not known beforehand, so the row is tested for a negative id and
        // state 2 instead.
        if (stored == "pending")
            QVERIFY(SQLiteManager::existRecord(Glucose::staticType(), "id < 0 and mobileentitystate = 2"));
        else
            QCOMPARE(local(), stored);
    }

    void aKeyBeyond32BitsIsKeptForTheNextChange_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("number") << QVariant(3000000001.0);
        QTest::newRow("text") << QVariant("3000000001");
    }
    void aKeyBeyond32BitsIsKeptForTheNextChange()
    {
        QFETCH(QVariant, answer);
        gateway().once("SaveEntity").answer(answer);
        const auto reading = add(5.5);
        QTRY_COMPARE(m_finished, 1);
        QCOMPARE(local(), "5.5:3000000001:1");
        QCOMPARE(reading->id(), Q_INT64_C(3000000001));

        reading->setValue(6.5);
        save(reading);
        QTRY_COMPARE(m_finished, 2);
        // The change must carry the whole key, since a cut one would name another record, and the
        // state of a change, not of a new reading.
        const QVariantMap sent = amf::membersOf(gateway().calls().last().arguments.at(1));
        QCOMPARE(sent["id"].toLongLong(), Q_INT64_C(3000000001));
        QCOMPARE(sent[framework::Entity::ENTITY_STATE], framework::Entity::MODIFIED);
    }

    void anAnswerThatIsNoKeyToANewRecordKeepsItsProvisionalKey_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("null") << QVariant();
        QTest::newRow("below 0") << QVariant(-3);
        QTest::newRow("below 0, as a text") << QVariant("-3");
        QTest::newRow("a number that cannot be held") << QVariant(1e300);
        QTest::newRow("a fraction") << QVariant(12.5);
        // Converted to a number, true would be 1, and the row would take the key 1.
        QTest::newRow("true") << QVariant(true);
    }
    void anAnswerThatIsNoKeyToANewRecordKeepsItsProvisionalKey()
    {
        QFETCH(QVariant, answer);
        // The back end does store the reading, under 101, and just its answer is of no use. The
        // row must then count as possibly stored, not as refused.
        gateway().once("SaveEntity").answerAfterStoring(answer);
        const auto reading = add(5.5);
        QTRY_COMPARE(m_finished, 1);
        QVERIFY(SQLiteManager::existRecord(Glucose::staticType(), "id < 0 and mobileentitystate = 2"));
        QCOMPARE(remote(), "5.5:101");

        // As after a lost answer, the record is looked for before it goes again, and is not doubled.
        reading->setValue(6.5);
        save(reading);
        QTRY_COMPARE(m_finished, 2);
        QTRY_COMPARE(local(), "6.5:101:1");
        QCOMPARE(remote(), "6.5:101");
    }

    void nothingIsSentForADeletionOrWithoutAUserName()
    {
        const auto reading = add(5.5, false);
        reading->markAsDeleted();
        save(reading);
        QVERIFY(!SQLiteManager::isUploading(*reading));
        app::User::current()->setUsername({});
        QVERIFY(!SQLiteManager::isUploading(*add(6.5)));
    }

    void aRefusalOrAFaultLeavesTheRowPending()
    {
        // The rules are used up in this order, one for each call. The first three calls meet them;
        // the upload that the third pass of the loop starts is the fourth call and is accepted.
        gateway().once("SaveEntity").refuse();
        gateway().once("SaveEntity").answer(0);
        gateway().once("SaveEntity").fault();
        add(5.5);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QTRY_COMPARE(m_finished, attempt);
            QCOMPARE(local(), "5.5:0:2");
            uploadStoredRow();
        }
        QTRY_COMPARE(local(), "5.5:101:1");
        QCOMPARE(remote(), "5.5:101");
    }

    void anUnreachableBackEndIsNotAskedForTheRowLater()
    {
        // With the back end stopped, the call cannot have been stored. The row keeps id 0 and goes
        // again as new, without a download to look for it.
        gateway().stop();
        add(5.5);
        QTRY_COMPARE(m_finished, 1);
        QCOMPARE(local(), "5.5:0:2");
        gateway().start();
        uploadStoredRow();
        QTRY_COMPARE(local(), "5.5:101:1");
        QCOMPARE(gateway().count("GetEntities"), 0);
    }

    void aLostAnswerDoublesNothing_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<bool>("stored");
        QTest::newRow("call lost") << "drop" << false;
        QTest::newRow("answer lost") << "drop" << true;
        QTest::newRow("answer too late") << "delay" << true;
        QTest::newRow("answer never heard") << "close" << true;
        QTest::newRow("acceptance not written before the run ends") << "unwritten" << true;
        QTest::newRow("nothing written before the run ends") << "read-only" << false;
    }

    void aLostAnswerDoublesNothing()
    {
        QFETCH(QString, loss);
        QFETCH(bool, stored);
        if (loss == "delay") {
            // The limit has to be shorter than the delay of 1500 ms. The service is shared, so the
            // limit is set back to -1 below, before the next upload.
            framework::RemoteService::shared().requestTimeout = 1;
            gateway().once("SaveEntity").delay(1500ms);
        } else if (loss == "drop") {
            testsupport::TestGateway::Rule& rule = gateway().once("SaveEntity");
            stored ? rule.dropAfterStoring() : rule.dropBeforeStoring();
        } else if (loss != "read-only") {
            gateway().once("SaveEntity").holdAfterStoring();
        }
        const auto reading = add(5.5);
        // The row itself is already inserted. The trigger keeps the upload from noting in the row
        // that it is about to send, and without that note nothing may go out: the back end stays
        // empty.
        if (loss == "read-only")
            failUpdates();
        if (loss == "close" || loss == "unwritten") {
            // Once the call is held, the back end has stored the reading, so what can still fail
            // is hearing the answer or writing it down.
            QTRY_COMPARE(gateway().heldCount(), 1);
            if (loss == "close") {
                // As when the run ends: the answer is never heard.
                SQLiteManager::open("test");
            } else {
                failUpdates();
            }
            gateway().release();
        }
        QTRY_COMPARE(m_finished, 1);
        if (loss == "unwritten" || loss == "read-only") {
            // The run ends before the device can write again.
            SQLiteManager::open("test");
            failUpdates(false);
        }
        framework::RemoteService::shared().requestTimeout = -1;
        QVERIFY(local().endsWith(":2"));
        QTRY_COMPARE(remote(), stored ? "5.5:101" : "");

        // Changed before the next upload, from a copy that was read before the answer was lost.
        reading->setValue(6.5);
        // This object may not know the provisional key in its row. The save must not overwrite
        // that key, or the upload would send the reading as new and double it.
        save(reading, false);
        uploadStoredRow();
        QTRY_COMPARE(m_finished, 2);
        QCOMPARE(remote(), "6.5:101");
        QCOMPARE(local(), "6.5:101:1");
    }

    void anAnswerGivenTwiceGivesNoOtherReadingItsKey()
    {
        gateway().once("SaveEntity").answerTwice();
        add(5.5);
        QTRY_COMPARE(m_finished, 1);
        // Its upload goes on the connection where the copy of the first answer waits.
        const auto next = add(6.5);
        QTRY_COMPARE(m_finished, 2);
        // The waiting copy says 101, which is the key of 5.5. It must not be taken as the answer
        // for 6.5, so this object still has id 0.
        QCOMPARE(next->id(), 0);

        next->setValue(333);
        save(next);
        QTRY_COMPARE(m_finished, 3);
        QCOMPARE(remote(), "5.5:101,333.0:102");
        QCOMPARE(local(), "5.5:101:1,333.0:102:1");
    }

    void aKeyThatAnotherRowHoldsIsNotTaken()
    {
        add(5.5);
        QTRY_COMPARE(m_finished, 1);
        gateway().once("SaveEntity").answer(101);
        // Has to be announced before the warning comes; the test also fails when it does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "The back end answered the key 101 for a row of Glucose that another row holds");
        const auto next = add(6.5);
        QTRY_COMPARE(m_finished, 2);
        QCOMPARE(next->id(), 0);
        QVERIFY(local().endsWith(QString(":%1:2").arg(RemoteKeys::provisionalKeyOf(*next))));

        next->setValue(333);
        save(next);
        QTRY_COMPARE(m_finished, 3);
        QCOMPARE(remote(), "5.5:101,333.0:102");
        QCOMPARE(local(), "5.5:101:1,333.0:102:1");
    }

    void aSearchAnsweredWithoutAListIsTriedAgainLater()
    {
        gateway().once("SaveEntity").dropAfterStoring();
        // A refused search does not prove that the reading is missing. Taken as an empty list it
        // would lead to a second record, so the row stays pending and the third upload searches
        // again.
        gateway().once("GetEntities").refuse();
        add(5.5);
        QTRY_COMPARE(m_finished, 1);
        uploadStoredRow();
        QTRY_COMPARE(m_finished, 2);
        QVERIFY(local().endsWith(":2"));
        uploadStoredRow();
        QTRY_COMPARE(local(), "5.5:101:1");
        QCOMPARE(remote(), "5.5:101");
    }

    void aDownloadAskedForBeforeARowWasSentLeavesItsProvisionalKey()
    {
        const auto older = add(5.5, false);
        // The negative id makes this row look like one whose answer was lost, so its sync begins
        // with a download.
        SQLiteManager::executeSQLStatement("update Glucose set id = -1");
        gateway().once("GetEntities").holdAfterStoring();
        older->markAsModified();
        SQLiteManager::syncRemoteEntity(older, [this] { ++m_finished; });
        QTRY_COMPARE(gateway().heldCount(), 1);

        gateway().once("SaveEntity").dropAfterStoring();
        const auto reading = add(6.5);
        QTRY_COMPARE(m_finished, 1);
        // The held list was asked for before 6.5 was stored and does not show it. It lets 5.5 go
        // as new, under 102, but must not count as proof that 6.5 is missing, or that reading
        // would be sent twice.
        gateway().release();
        QTRY_COMPARE(m_finished, 2);
        reading->markAsModified();
        SQLiteManager::syncRemoteEntity(reading, [this] { ++m_finished; });
        QTRY_COMPARE(m_finished, 3);
        QCOMPARE(local(), "5.5:102:1,6.5:101:1");
        QCOMPARE(remote(), "6.5:101,5.5:102");
    }

    void lateDownloadsAnsweredOutOfOrderSendNoReadingTwice()
    {
        for (int reading = 0; reading < 2; ++reading)
            gateway().once("SaveEntity").dropBeforeStoring();
        add(5.5);
        add(6.5);
        QTRY_COMPARE(m_finished, 2);

        // Each is sent as new again, and stored, but its answer is lost again.
        gateway().always("GetEntities").holdAfterStoring();
        for (int reading = 0; reading < 2; ++reading)
            gateway().once("SaveEntity").dropAfterStoring();
        uploadPendingRows();
        // Each pass waits for a held download or for the end of both uploads, then lets the newest
        // answer out first, so that an older list can arrive after a newer one.
        while (m_finished < 4) {
            QTRY_VERIFY(m_finished == 4 || gateway().heldCount() > 0);
            gateway().releaseNewestFirst();
        }
        // Two calls that were lost, and one more for each reading. A fifth would mean that a
        // reading went out again on the word of an outdated list.
        QCOMPARE(gateway().count("SaveEntity"), 4);

        gateway().clearRules();
        uploadPendingRows();
        QTRY_COMPARE(m_finished, 6);
        QCOMPARE(differences(), QString());
        QCOMPARE(gateway().count("GetEntities"), 2);
    }

    void aDownloadLeavesAloneARowWhoseSendingIsUnderWay()
    {
        gateway().once("SaveEntity").dropBeforeStoring();
        const auto older = add(5.5);
        QTRY_COMPARE(m_finished, 1);
        gateway().once("SaveEntity").holdBeforeStoring();
        add(6.5);
        QTRY_COMPARE(gateway().heldCount(), 1);

        // The call for 6.5 is held before it is stored, so the download made for 5.5 cannot list
        // it. The row of 6.5 must keep its provisional key all the same: the reading is stored
        // later, as 102, and has to be found there.
        older->markAsModified();
        SQLiteManager::syncRemoteEntity(older, [this] { ++m_finished; });
        QTRY_COMPARE(m_finished, 2);
        QCOMPARE(remote(), "5.5:101");
        // As when the run ends: the answer to the held call is never heard.
        SQLiteManager::open("test");
        gateway().release();
        QTRY_COMPARE(m_finished, 3);
        QTRY_COMPARE(remote(), "5.5:101,6.5:102");

        uploadPendingRows();
        QTRY_COMPARE(m_finished, 4);
        QCOMPARE(differences(), QString());
    }

    void aRowChangedInFlightStaysPendingUnderItsKey()
    {
        gateway().once("SaveEntity").holdAfterStoring();
        const auto reading = add(5.5);
        QTRY_COMPARE(gateway().heldCount(), 1);
        reading->setValue(6.5);
        save(reading, false);
        gateway().release();
        // The key is taken, but the answer was for 5.5. State 3 keeps 6.5 waiting for a later
        // upload.
        QTRY_COMPARE(local(), "6.5:101:3");
    }

    void aSecondSaveInFlightFollowsAsAChange()
    {
        gateway().once("SaveEntity").holdAfterStoring();
        add(5.5);
        QTRY_COMPARE(gateway().heldCount(), 1);
        const auto copy = SQLiteManager::getSingleEntity<Glucose>();
        const auto staleCopy = SQLiteManager::getSingleEntity<Glucose>();
        // Two more uploads are asked for while the first call is held. All three report their end,
        // but the later two share one call, which makes two calls in all.
        uploadStoredRow();
        copy->setValue(6.5);
        save(copy);
        gateway().release();
        QTRY_COMPARE(m_finished, 3);
        QCOMPARE(remote(), "6.5:101");
        QCOMPARE(gateway().count(), 2);

        // Read before the key arrived, this copy does not know it; saving it must still change
        // record 101 and not add another.
        staleCopy->setValue(7.5);
        save(staleCopy);
        QTRY_COMPARE(local(), "7.5:101:1");
        QCOMPARE(remote(), "7.5:101");
    }

    void aRowThatTookAnothersPlaceIsLeftAlone_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"deleted", "table recreated", "file replaced"})
            QTest::newRow(way) << way;
    }

    void aRowThatTookAnothersPlaceIsLeftAlone()
    {
        gateway().once("SaveEntity").holdAfterStoring();
        const auto reading = add(5.5);
        QTRY_COMPARE(gateway().heldCount(), 1);

        QFETCH(QString, way);
        // Each way puts a new reading of the same value where the sent one was, so the value
        // cannot tell them apart. The answer 101 belongs to the old row; the new one is sent by
        // itself and gets 102.
        if (way == "deleted") {
            reading->markAsDeleted();
            save(reading);
        } else {
            if (way == "file replaced")
                SQLiteManager::open("other");
            QCOMPARE(SQLiteManager::recreateTable(Glucose::staticType()), QString());
        }
        add(5.5, false);
        gateway().release();
        QTRY_COMPARE(m_finished, 1);
        uploadStoredRow();
        QTRY_COMPARE(local(), "5.5:102:1");
    }

    void aRowAcceptedWithoutAKeyFindsItWhenItIsChanged()
    {
        // As an earlier version left a row whose back end answered with no key.
        const auto reading = add(5.5, false);
        SQLiteManager::executeSQLStatement("update Glucose set mobileentitystate = 1");
        reading->markAsUnchanged();
        QCOMPARE(local(), "5.5:0:1");
        // As a back end keeps it: the time with seconds, the missing note empty.
        gateway().execute("insert into glucose (userid, date, time, value, notes) values (7, ?, ?, 9, ''), "
                          "(7, ?, ?, 5.5, '')",
                          {reading->date(), reading->time(), reading->date(), reading->time() + ":00"});

        // Both records have the same date and time, and neither holds 6.5. The match has to go by
        // 5.5, the value before the change, and overlook the added seconds and the empty note,
        // which leads to 102.
        reading->setValue(6.5);
        save(reading);
        QTRY_COMPARE(local(), "6.5:102:1");
        QCOMPARE(remote(), "9.0:101,6.5:102");
    }

    void aBatchTakesNoRowidOfARemovedRow()
    {
        // These two take the rowids 1 and 2. With row 2 removed, SQLite would by itself give out 2
        // again, the highest rowid plus 1; the batch has to start at 3 and count on past the
        // removal in its middle.
        const auto first = add(5.5, false);
        const auto last = add(6.5, false);
        last->markAsDeleted();
        save(last, false);

        framework::Entities batch;
        for (const double value : {7.5, 8.5, 9.5}) {
            const auto reading = std::make_shared<Glucose>();
            reading->setValue(value);
            reading->markAsAdded();
            batch.append(reading);
        }
        first->markAsDeleted();
        batch.insert(2, first);
        QCOMPARE(SQLiteManager::saveEntities(batch), QString());
        const QString select = "select group_concat(rowid || ':' || value, ' ') from Glucose";
        QCOMPARE(SQLiteManager::getSingleData(select)->first().toString(), "3:7.5 4:8.5 5:9.5");
    }

    void anAcceptanceThatCannotBeWrittenIsNotSentAgain()
    {
        gateway().once("SaveEntity").holdAfterStoring();
        const auto reading = add(5.5);
        QTRY_COMPARE(gateway().heldCount(), 1);
        failUpdates();
        gateway().release();
        QTRY_COMPARE(m_finished, 1);
        // The answer 101 was heard and is remembered, so this upload tries to write it again
        // instead of calling. That fails until the trigger is dropped; one call is enough for all
        // three attempts.
        uploadStoredRow();
        QTRY_COMPARE(m_finished, 2);
        QCOMPARE(local(), QString("5.5:%1:2").arg(RemoteKeys::provisionalKeyOf(*reading)));

        failUpdates(false);
        uploadStoredRow();
        QTRY_COMPARE(local(), "5.5:101:1");
        QCOMPARE(gateway().count(), 1);
    }

    void aHeldQueueLetsItsUploadsEndAndKeepsTheRest()
    {
        gateway().once("SaveEntity").holdAfterStoring();
        add(5.5);
        QTRY_COMPARE(gateway().heldCount(), 1);
        UploadQueue* queue = UploadQueue::instance();
        QSignalSpy held(queue, &UploadQueue::held);
        queue->hold();
        add(6.5);
        // The queue is not yet held while the call for 5.5 is open. 6.5 waits unsent, which is why
        // its row still has id 0 below.
        QVERIFY(!held.wait(50));
        gateway().release();
        QVERIFY(held.wait());
        QCOMPARE(local(), "5.5:101:1,6.5:0:2");

        queue->release();
        QTRY_COMPARE(remote(), "5.5:101,6.5:102");
    }
};

QTEST_GUILESS_MAIN(UploadTest)
#include "UploadTest.moc"
