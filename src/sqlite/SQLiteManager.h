#pragma once

#include "framework/datamanager/model/EntityList.h"
#include "sqlite/MobileEntity.h"
#include "sqlite/SQLError.h"

#include <functional>
#include <optional>

namespace framework {
class CloudManager;
}

namespace sqlite {

struct SaveOptions {
    /// Whether an inserted row is marked as pending, or keeps the record's own upload state.
    bool entityStateMode = true;
    /// Whether the stored row is then uploaded. That takes a session user with a user name.
    bool syncCloud = false;
    /// Leaves the record without the id of its new row.
    bool batchSave = false;
    /// Called when the upload has ended, well or not; never when none starts.
    std::function<void()> syncCloudFinishedFunction = {};
};

/// The synchronous connection to the local database, through which every write goes. Main thread only.
///
/// An operation that gives a QString gives the database's error text, or null when all went well. The
/// others throw SQLError. Parameters are bound to the question marks of a statement.
class SQLiteManager {
public:
    /// Opens or creates name.db, in the storage folder unless another is given.
    static void open(const QString& name, const QString& folder = {});
    /// Also gives up the uploads under way, whose rows may be others when the file is opened again.
    static void close();
    /// Changes whenever the file is closed. A row id of another generation may be another row's by now.
    static int generation();
    /// Compacts the file. Rows may get other row ids, and the file another identity.
    static void shrink();
    /// The file's identity (Connection::identity()), kept for the rows that are uploaded. It changes whenever
    /// the id of such a row may come to name another row: the file is compacted, a table's rows are dropped,
    /// the row of a table's highest id is removed.
    static int identity();
    /// For whoever deletes rows with a statement of its own: SQLite gives the id of a removed last row to the
    /// next one, in this run or the next.
    static void renewIdentity();

    /// A transaction must end before the event loop goes on, or it takes other writes with it.
    static void beginTransaction();
    static void commitTransaction();
    /// The records saved within the transaction have their earlier state again.
    static void rollbackTransaction();
    /// Runs the work in a transaction, or in the caller's open one. All is rolled back when the work gives an
    /// error text or throws SQLError.
    [[nodiscard]] static QString transact(const std::function<QString()>& work);

    /// The result rows; for an insert, one row that holds the new "rowid".
    static framework::Rows executeSQLStatement(const QString& sql, const QVariantList& parameters = {});

    /// Whether the table can be read. Never throws.
    static bool existTable(const framework::EntityType& type) { return existTableName(type.name()); }
    static bool existTableName(const QString& table);
    /// Creates what is missing of the table, its new fields and its indexes.
    [[nodiscard]] static QString createTable(const framework::EntityType& type);
    [[nodiscard]] static QString dropTable(const framework::EntityType& type)
    {
        return dropTableName(type.name());
    }
    [[nodiscard]] static QString dropTableName(const QString& table);
    /// All rows are lost.
    [[nodiscard]] static QString recreateTable(const framework::EntityType& type);
    /// Makes the records the table's only rows, or fails and leaves the old rows. A record that has a row id
    /// keeps it.
    [[nodiscard]] static QString replaceTable(const framework::EntityType& type,
                                              const framework::Entities& records,
                                              bool entityStateMode = true);

    /// The first record of the select, or of the table; a new one marked added when there is none.
    static MobileEntityPtr getSingleEntity(const framework::EntityType& type, const QString& sql = {});
    template <typename T>
    static std::shared_ptr<T> getSingleEntity(const QString& sql = {})
    {
        return std::static_pointer_cast<T>(getSingleEntity(T::staticType(), sql));
    }
    /// The first record of the table that the last getSingleEntity() read, whoever asked.
    static MobileEntityPtr recallSingleEntity();
    static bool existRecord(const framework::EntityType& type, const QString& condition = {},
                            const QVariantList& parameters = {});
    /// The row, when exactly one comes back.
    static std::optional<framework::Row> getSingleData(const QString& sql,
                                                       const QVariantList& parameters = {});
    /// Unchanged records, in row order.
    static framework::EntityListPtr getEntitiesFromSQL(const framework::EntityType& type, const QString& sql,
                                                       const QVariantList& parameters = {});

    /// Inserts an added record, updates a modified one, leaves an unchanged one and deletes the row of any
    /// other. Afterwards the record is unchanged, unless it is deleted or the save has failed.
    [[nodiscard]] static QString saveEntity(const MobileEntityPtr& entity, const SaveOptions& options = {});
    /// Saves all of the records or none. A failure also rolls back the caller's open transaction.
    [[nodiscard]] static QString saveEntities(const framework::Entities& entities,
                                              bool entityStateMode = true);

    /// Uploads the stored row of an added or modified record, if it is pending; see Upload. Gives the manager
    /// that carries the upload, or none when none starts. The function is called when it has ended.
    static framework::CloudManager*
    syncRemoteEntity(const MobileEntityPtr& entity,
                     const std::function<void()>& resultFunctionAfterSync = {});
    /// Whether the record's row has an upload that has yet to end.
    static bool isUploading(const MobileEntity& entity);

    /// Doubles every apostrophe.
    static QString escapeSql(QString text) { return text.replace('\'', "''"); }
};

} // namespace sqlite
