#include "amf/Value.h"
#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/upload/RemoteKeys.h"
#include "sqlite/upload/UploadQueue.h"
#include "support/TestSession.h"

#include <QSignalSpy>
#include <QTest>

using namespace sqlite;
using app::Glucose;

class UploadTest : public QObject {
    Q_OBJECT

    std::optional<testsupport::TestSession> m_session;
    int m_finished = 0;

    testsupport::TestGateway& gateway() { return m_session->gateway; }

    void save(const std::shared_ptr<Glucose>& reading, bool upload = true)
    {
        const SaveOptions options{.syncCloud = upload, .syncCloudFinishedFunction = [this] { ++m_finished; }};
        QCOMPARE(SQLiteManager::saveEntity(reading, options), QString());
    }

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
        const auto row = SQLiteManager::getSingleEntity<Glucose>();
        row->markAsModified();
        SQLiteManager::syncRemoteEntity(row, [this] { ++m_finished; });
    }

    /// Each row as "value:id:upload state".
    static QString local()
    {
        const QString select =
            "select group_concat(value || ':' || id || ':' || mobileentitystate) from Glucose";
        return SQLiteManager::getSingleData(select)->first().toString();
    }

    QString remote()
    {
        return gateway().value("select group_concat(value || ':' || id) from glucose").toString();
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
        QCOMPARE(amf::membersOf(gateway().calls().first().arguments.at(1))["userid"], 7);

        reading->setValue(6.5);
        save(reading);
        QTRY_COMPARE(m_finished, 2);
        QCOMPARE(local(), "6.5:101:1");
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
        gateway().once("SaveEntity").refuse();
        gateway().once("SaveEntity").answer(0);
        gateway().once("SaveEntity").fault();
        gateway().once("SaveEntity").dropBeforeStoring();
        const auto reading = add(5.5);
        for (int attempt = 1; attempt <= 4; ++attempt) {
            QTRY_COMPARE(m_finished, attempt);
            // A call that went unanswered may have been stored: its row is looked for before it goes again.
            const int key = attempt < 4 ? 0 : RemoteKeys::provisionalKeyOf(*reading);
            QCOMPARE(local(), QString("5.5:%1:2").arg(key));
            uploadStoredRow();
        }
        QTRY_COMPARE(local(), "5.5:101:1");
        QCOMPARE(remote(), "5.5:101");
    }

    void aRowChangedInFlightStaysPendingUnderItsKey()
    {
        gateway().once("SaveEntity").holdAfterStoring();
        const auto reading = add(5.5);
        QTRY_COMPARE(gateway().heldCount(), 1);
        reading->setValue(6.5);
        save(reading, false);
        gateway().release();
        QTRY_COMPARE(local(), "6.5:101:3");
    }

    void aSecondSaveInFlightFollowsAsAChange()
    {
        gateway().once("SaveEntity").holdAfterStoring();
        add(5.5);
        QTRY_COMPARE(gateway().heldCount(), 1);
        const auto copy = SQLiteManager::getSingleEntity<Glucose>();
        const auto staleCopy = SQLiteManager::getSingleEntity<Glucose>();
        uploadStoredRow();
        copy->setValue(6.5);
        save(copy);
        gateway().release();
        QTRY_COMPARE(m_finished, 3);
        QCOMPARE(remote(), "6.5:101");
        QCOMPARE(gateway().count(), 2);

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
        gateway().once("SaveEntity").answer("stored");
        const auto reading = add(5.5);
        QTRY_COMPARE(local(), "5.5:0:1");
        // As a back end keeps it: the time with seconds, the missing note empty.
        gateway().execute("insert into glucose (userid, date, time, value, notes) values (7, ?, ?, 9, ''), "
                          "(7, ?, ?, 5.5, '')",
                          {reading->date(), reading->time(), reading->date(), reading->time() + ":00"});

        reading->setValue(6.5);
        save(reading);
        QTRY_COMPARE(local(), "6.5:102:1");
        QCOMPARE(remote(), "9.0:101,6.5:102");
    }

    void anAcceptanceThatCannotBeWrittenIsNotSentAgain()
    {
        add(5.5);
        SQLiteManager::executeSQLStatement(
            "create trigger full before update on Glucose begin select raise(abort, 'full'); end");
        QTRY_COMPARE(m_finished, 1);
        uploadStoredRow();
        QTRY_COMPARE(m_finished, 2);
        QCOMPARE(local(), "5.5:0:2");

        SQLiteManager::executeSQLStatement("drop trigger full");
        uploadStoredRow();
        QTRY_COMPARE(local(), "5.5:101:1");
        QCOMPARE(gateway().count(), 1);
    }

    void aRecordStoredWithoutItsAnswerNotedIsNotSentAgain_data()
    {
        QTest::addColumn<bool>("isAnswerLost");
        QTest::addColumn<bool>("doesRunEnd");
        QTest::newRow("answer lost") << true << false;
        QTest::newRow("acceptance not written") << false << false;
        QTest::newRow("acceptance not written, then the run ends") << false << true;
    }

    void aRecordStoredWithoutItsAnswerNotedIsNotSentAgain()
    {
        QFETCH(bool, isAnswerLost);
        QFETCH(bool, doesRunEnd);
        if (isAnswerLost)
            gateway().once("SaveEntity").dropAfterStoring();
        else
            gateway().once("SaveEntity").holdAfterStoring();
        add(5.5);
        if (!isAnswerLost) {
            QTRY_COMPARE(gateway().heldCount(), 1);
            SQLiteManager::executeSQLStatement(
                "create trigger full before update on Glucose begin select raise(abort, 'full'); end");
            gateway().release();
        }
        QTRY_COMPARE(m_finished, 1);
        if (doesRunEnd) {
            SQLiteManager::close();
            SQLiteManager::open("test");
        }
        SQLiteManager::executeSQLStatement("drop trigger if exists full");
        uploadStoredRow();
        QTRY_COMPARE(local(), "5.5:101:1");
        QCOMPARE(remote(), "5.5:101");
    }

    void aDownloadAskedForBeforeARowWasSentLeavesItsProvisionalKey()
    {
        const auto older = add(5.5, false);
        SQLiteManager::executeSQLStatement("update Glucose set id = -1");
        gateway().once("GetEntities").holdAfterStoring();
        older->markAsModified();
        SQLiteManager::syncRemoteEntity(older, [this] { ++m_finished; });
        QTRY_COMPARE(gateway().heldCount(), 1);

        gateway().once("SaveEntity").dropAfterStoring();
        const auto reading = add(6.5);
        QTRY_COMPARE(m_finished, 1);
        gateway().release();
        QTRY_COMPARE(m_finished, 2);
        reading->markAsModified();
        SQLiteManager::syncRemoteEntity(reading, [this] { ++m_finished; });
        QTRY_COMPARE(m_finished, 3);
        QCOMPARE(local(), "5.5:102:1,6.5:101:1");
        QCOMPARE(remote(), "6.5:101,5.5:102");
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
