#include "sqlite/SQLiteManager.h"

#include "framework/locale/LocaleManager.h"
#include "framework/security/SessionManager.h"
#include "framework/utils/Strings.h"
#include "platform/Device.h"
#include "sqlite/Connection.h"
#include "sqlite/helpers/EntityStructure.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"
#include "sqlite/upload/RemoteKeys.h"
#include "sqlite/upload/UploadQueue.h"

#include <QScopeGuard>

#include <algorithm>

using namespace framework;

namespace sqlite {
namespace {

/// A record as it was before a save that may yet be rolled back.
struct EarlierState {
    MobileEntityPtr entity;
    int entityState;
    int rowid;
};

struct State : QObject {
    using QObject::QObject;

    std::unique_ptr<Connection> sqlConnection;
    const EntityType* singleEntityType = nullptr;
    int generation = 0;
    bool externalTransationCalled = false;
    std::vector<EarlierState> earlierStates;
    /// By table, the highest row id that a removed row has had.
    QHash<QString, int> retiredRowids;
    /// While saveEntities() runs, and nothing but its own statements can, the highest row id of each table
    /// that it has looked up or inserted since.
    std::optional<QHash<QString, int>> batchHighestRowids;
};

State& state()
{
    return *platform::singleInstance<State>();
}

Connection& connection()
{
    const auto& open = state().sqlConnection;
    if (!open)
        throw SQLError("the database is not open");
    return *open;
}

int highestRowid(const QString& table)
{
    return connection().execute("select max(rowid) as highest from main." + table).first()["highest"].toInt();
}

/// As highestRowid(), without asking the database again within saveEntities().
int knownHighestRowid(const QString& table)
{
    auto& batch = state().batchHighestRowids;
    if (!batch)
        return highestRowid(table);
    const QString key = table.toLower();
    auto known = batch->find(key);
    if (known == batch->end())
        known = batch->insert(key, highestRowid(table));
    return *known;
}

void noteInsertedRowid(const QString& table, int rowid)
{
    auto& batch = state().batchHighestRowids;
    if (!batch || batch->isEmpty())
        return;
    if (const auto known = batch->find(table.toLower()); known != batch->end())
        *known = std::max(*known, rowid);
}

void retireRowid(const QString& table, int rowid)
{
    int& retired = state().retiredRowids[table.toLower()];
    retired = std::max(retired, rowid);
    if (auto& batch = state().batchHighestRowids)
        batch->remove(table.toLower());
}

/// SQLite gives the id of a removed last row to the next one. An upload under way, or an editor under another
/// screen, would then take the new row for its own, so no id of an uploaded table is used twice in a run.
/// Gives 0 where the database's own choice is safe.
int unusedRowid(const EntityType& type)
{
    const QHash<QString, int>& retiredRowids = state().retiredRowids;
    if (retiredRowids.isEmpty() || !RemoteKeys::isUploaded(type))
        return 0;
    const int retired = retiredRowids.value(type.name().toLower());
    return retired > 0 && retired >= knownHighestRowid(type.name()) ? retired + 1 : 0;
}

/// SQLite gives a new row the id after the highest, in this run or the next: once the highest id that a row
/// had is free, it may come to name another row.
void renewIdentityIfFreed(const QString& table, int highest)
{
    if (highestRowid(table) < highest)
        connection().renewIdentity();
}

/// Its row ids are retired, so that the rows stored later in the run do not take them.
void dropRows(const QString& table)
{
    if (SQLiteManager::existTableName(table))
        retireRowid(table, highestRowid(table));
    connection().execute("drop table if exists " + table);
}

void noteEarlierState(const MobileEntityPtr& entity)
{
    if (State& current = state(); current.externalTransationCalled)
        current.earlierStates.push_back({entity, entity->entityState(), entity->rowid()});
}

void insertRow(MobileEntity& entity, const SaveOptions& options, int rowid)
{
    connection().execute(SQLiteQueryHelper::getInsertSQL(entity, options.entityStateMode, rowid));
    const int inserted = connection().lastInsertRowId();
    noteInsertedRowid(entity.type().name(), inserted);
    if (!options.batchSave)
        entity.setRowid(inserted);
}

/// An update or a delete of a row that has gone (another screen deleted it, a restore replaced the file) is
/// no success: the record's change would be lost without a word.
void requireChangedRow()
{
    if (connection().changes() == 0)
        throw SQLError(LocaleManager::getResource()
                           .getString(LocaleManager::FRAMEWORK_RESOURCES, "sqlitemanager.rowgone")
                           .toStdString());
}

void writeRow(MobileEntity& entity, const SaveOptions& options)
{
    if (entity.isAdded()) {
        insertRow(entity, options, unusedRowid(entity.type()));
    } else if (entity.isModified()) {
        RemoteKeys::takeStoredKey(entity);
        connection().execute(SQLiteQueryHelper::getUpdateSQL(entity));
        requireChangedRow();
    } else {
        connection().execute(SQLiteQueryHelper::getDeleteSQL(entity));
        // A fresh record has no row to delete.
        if (entity.isDeleted())
            requireChangedRow();
        retireRowid(entity.type().name(), entity.rowid());
        if (RemoteKeys::isUploaded(entity.type()))
            renewIdentityIfFreed(entity.type().name(), entity.rowid());
    }
}

void addColumn(const QString& table, const SQLiteField& field)
{
    QString sql = "alter table " + table + " add column " + field.getFieldStatement();
    if (!field.defaultValue.isNull())
        sql += " default " + SQLiteQueryHelper::getLiteral(field.defaultValue);
    connection().execute(sql);
}

bool sessionHasUserName()
{
    const auto user = SessionManager::user();
    return user && !user->getUserName().isNull();
}

} // namespace

void SQLiteManager::open(const QString& name, const QString& folder)
{
    close();
    state().sqlConnection = std::make_unique<Connection>(Connection::fileOf(name, folder));
    if (connection().identity() == 0)
        connection().renewIdentity();
}

void SQLiteManager::close()
{
    UploadQueue::instance()->abandonAll();
    if (state().externalTransationCalled)
        rollbackTransaction();
    state().sqlConnection.reset();
    state().retiredRowids.clear();
    ++state().generation;
}

int SQLiteManager::generation()
{
    return state().generation;
}

void SQLiteManager::shrink()
{
    connection().execute("vacuum");
    connection().renewIdentity();
    UploadQueue::instance()->abandonAll();
}

int SQLiteManager::identity()
{
    return connection().identity();
}

void SQLiteManager::renewIdentity()
{
    connection().renewIdentity();
}

void SQLiteManager::beginTransaction()
{
    connection().execute("begin immediate");
    state().externalTransationCalled = true;
}

void SQLiteManager::commitTransaction()
{
    connection().execute("commit");
    state().externalTransationCalled = false;
    state().earlierStates.clear();
}

void SQLiteManager::rollbackTransaction()
{
    state().externalTransationCalled = false;
    // Of two states of one record, the earlier is restored last.
    auto earlierStates = std::exchange(state().earlierStates, {});
    std::reverse(earlierStates.begin(), earlierStates.end());
    for (const EarlierState& earlier : earlierStates) {
        earlier.entity->setRowid(earlier.rowid);
        earlier.entity->setEntityState(earlier.entityState);
    }
    // Some errors, a full disk among them, end the transaction by themselves.
    if (connection().inTransaction())
        connection().execute("rollback");
}

QString SQLiteManager::transact(const std::function<QString()>& work)
{
    const bool isOwn = !state().externalTransationCalled;
    QString error;
    const QString thrown = errorOf([&] {
        if (isOwn)
            beginTransaction();
        error = work();
        if (isOwn && error.isNull())
            commitTransaction();
    });
    if (error.isNull())
        error = thrown;
    if (!error.isNull() && state().externalTransationCalled)
        errorOf(rollbackTransaction);
    return error;
}

Rows SQLiteManager::executeSQLStatement(const QString& sql, const QVariantList& parameters)
{
    Rows rows = connection().execute(sql, parameters);
    if (rows.isEmpty() && sql.contains("insert into ", Qt::CaseInsensitive))
        rows.append({{EntityStructure::ROWID, connection().lastInsertRowId()}});
    return rows;
}

bool SQLiteManager::existTableName(const QString& table)
{
    return errorOf([&] { connection().execute("select rowid from main." + table + " limit 1"); }).isNull();
}

QString SQLiteManager::createTable(const EntityType& type)
{
    const QString& table = type.name();
    const QList<SQLiteField>& fields = EntityStructure::getFields(type);
    QStringList definitions;
    for (const SQLiteField& field : fields)
        definitions.append(field.getFieldStatement());

    return errorOf([&] {
        connection().execute("create table if not exists " + table + " (" + definitions.join(", ") + ')');
        for (const SQLiteField& field : fields) {
            if (field.isNewField && !connection().columnsOf(table).contains(field.name))
                addColumn(table, field);
        }
        for (const SQLiteField& field : fields) {
            if (field.haveIndex)
                connection().execute(
                    QString("create index if not exists IX_%1_%2 on %1(%2)").arg(table, field.name));
        }
    });
}

QString SQLiteManager::dropTableName(const QString& table)
{
    return errorOf([&] {
        const bool hadRows = existTableName(table) && highestRowid(table) > 0;
        dropRows(table);
        if (hadRows)
            connection().renewIdentity();
    });
}

QString SQLiteManager::recreateTable(const EntityType& type)
{
    const QString error = dropTable(type);
    return error.isNull() ? createTable(type) : error;
}

QString SQLiteManager::replaceTable(const EntityType& type, const Entities& records, bool entityStateMode)
{
    return transact([&] {
        if (QString error = errorOf([&] { dropRows(type.name()); }); !error.isNull())
            return error;
        if (QString error = createTable(type); !error.isNull())
            return error;
        const int retired = state().retiredRowids.value(type.name().toLower());
        int lastRowid = RemoteKeys::isUploaded(type) ? retired : 0;
        for (const EntityPtr& record : records) {
            const auto entity = std::static_pointer_cast<MobileEntity>(record);
            noteEarlierState(entity);
            const int rowid = entity->rowid() != 0 ? entity->rowid() : lastRowid + 1;
            lastRowid = std::max(lastRowid, rowid);
            insertRow(*entity, {.entityStateMode = entityStateMode}, rowid);
            entity->markAsUnchanged();
        }
        // Uploaded rows keep their ids or take new ones above those of the old table.
        if (RemoteKeys::isUploaded(type))
            renewIdentityIfFreed(type.name(), retired);
        return QString();
    });
}

MobileEntityPtr SQLiteManager::getSingleEntity(const EntityType& type, const QString& sql)
{
    state().singleEntityType = &type;
    const QString select = sql.isEmpty() ? SQLiteQueryHelper::getSelectSQL(type) + " limit 1" : sql;
    EntityPtr entity = connection().entities(type, select).value(0);
    if (!entity) {
        entity = type.create();
        entity->markAsAdded();
    }
    return std::static_pointer_cast<MobileEntity>(entity);
}

MobileEntityPtr SQLiteManager::recallSingleEntity()
{
    if (!state().singleEntityType)
        throw SQLError("no record has been read yet");
    return getSingleEntity(*state().singleEntityType);
}

bool SQLiteManager::existRecord(const EntityType& type, const QString& condition,
                                const QVariantList& parameters)
{
    const QString where = Strings::isEmpty(condition) ? QString() : " where " + condition;
    return !connection()
                .execute("select * from main." + type.name() + where + " limit 1", parameters)
                .isEmpty();
}

std::optional<Row> SQLiteManager::getSingleData(const QString& sql, const QVariantList& parameters)
{
    const Rows rows = connection().execute(sql, parameters);
    return rows.size() == 1 ? std::optional(rows.first()) : std::nullopt;
}

EntityListPtr SQLiteManager::getEntitiesFromSQL(const EntityType& type, const QString& sql,
                                                const QVariantList& parameters)
{
    return std::make_shared<EntityList>(connection().entities(type, sql, parameters));
}

QString SQLiteManager::saveEntity(const MobileEntityPtr& entity, const SaveOptions& options)
{
    if (entity->entityState() == Entity::UNCHANGED)
        return {};
    noteEarlierState(entity);
    if (QString error = errorOf([&] { writeRow(*entity, options); }); !error.isNull())
        return error;

    if (options.syncCloud && sessionHasUserName())
        syncRemoteEntity(entity, options.syncCloudFinishedFunction);
    if (!entity->isDeleted())
        entity->markAsUnchanged();
    return {};
}

QString SQLiteManager::saveEntities(const Entities& entities, bool entityStateMode)
{
    if (entities.isEmpty())
        return {};
    state().batchHighestRowids.emplace();
    const auto endOfBatch = qScopeGuard([] { state().batchHighestRowids.reset(); });
    return transact([&] {
        // Each record learns its row id, or a later edit of it would reach no row.
        const SaveOptions options{.entityStateMode = entityStateMode};
        for (const EntityPtr& entity : entities) {
            if (QString error = saveEntity(std::static_pointer_cast<MobileEntity>(entity), options);
                !error.isNull())
                return error;
        }
        return QString();
    });
}

CloudManager* SQLiteManager::syncRemoteEntity(const MobileEntityPtr& entity,
                                              const std::function<void()>& resultFunctionAfterSync)
{
    if (!RemoteKeys::isUploaded(entity->type()) || !(entity->isAdded() || entity->isModified()))
        return nullptr;
    return UploadQueue::instance()->enqueue(entity, resultFunctionAfterSync);
}

bool SQLiteManager::isUploading(const MobileEntity& entity)
{
    return UploadQueue::instance()->isUnderWay(entity);
}

} // namespace sqlite
