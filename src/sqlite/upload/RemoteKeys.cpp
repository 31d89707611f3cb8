/*
 * Settles which back-end key, the column id, belongs to a local row. A positive id is a real key,
 * 0 is none, and a negative one is provisional: a hash of the record's values, by which a later
 * download can recognise the record if the answer to its sending is lost. noteSending() stores it,
 * accept() or noteNotStored() settles it after the sending, and adopt() matches what is left
 * against downloaded records. The statements here write only the id and the upload state, so
 * values edited during a sending are kept.
 */
#include "sqlite/upload/RemoteKeys.h"

#include "framework/security/SessionManager.h"
#include "sqlite/Connection.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/helpers/SQLiteQueryHelper.h"

#include <QCryptographicHash>
#include <QSet>
#include <QtEndian>

#include <algorithm>

using namespace framework;

namespace sqlite {
namespace {

constexpr QStringView KEY = u"id";
constexpr QStringView OWNER = u"userid";

bool isValue(const EntityField& field)
{
    // The key and the owner may differ between a local row and its copy on the back end, so they
    // take no part in hashes or comparisons.
    return field.name() != KEY && field.name() != OWNER;
}

/// A value in the form in which it survives a stay in the back end's database, which may round a number,
/// trim a text, make a null text empty and write out the seconds of a time or the midnight of a day.
QString looseText(const Entity& entity, const EntityField& field)
{
    // Two decimals absorb rounding: 5.504 and 5.5 both give "5.50".
    if (field.kind() != EntityField::Kind::String)
        return QString::number(field.value(entity).toDouble(), 'f', 2);
    QString text = field.read<QString>(entity).trimmed();
    // "08:30:00" becomes "08:30". The length test confines this to a time on its own; a full
    // timestamp keeps its seconds, except that midnight is cut off whole.
    if (text.endsWith(" 00:00:00"))
        text.chop(9);
    else if (text.size() == 8 && text.endsWith(":00"))
        text.chop(3);
    return text;
}

/// The key by which a row without a real one is found on the back end; 0 for a row that was never there.
qint64 searchKeyOf(const MobileEntity& row)
{
    const qint64 key = RemoteKeys::keyOf(row);
    // A stored key, real or provisional, comes first. A row accepted without a key is hashed from
    // its present values, which are still those sent, because an update would have marked it
    // MODIFIED.
    return key == 0 && row.mobileentitystate() == Entity::UNCHANGED ? RemoteKeys::provisionalKeyOf(row) : key;
}

bool isKeyOfAnotherRow(const MobileEntity& row, qint64 key)
{
    return SQLiteManager::existRecord(row.type(),
                                      QString("id = %1 and rowid <> %2").arg(key).arg(row.rowid()));
}

} // namespace

bool RemoteKeys::isUploaded(const EntityType& type)
{
    return type.field(KEY) && type.field(OWNER);
}

qint64 RemoteKeys::keyOf(const Entity& entity)
{
    // The field is dereferenced unchecked, so the type must have a key; isUploaded() tells.
    return entity.type().field(KEY)->readWhole(entity);
}

void RemoteKeys::setKey(Entity& entity, qint64 key)
{
    entity.type().field(KEY)->writeWhole(entity, key);
}

int RemoteKeys::provisionalKeyOf(const Entity& entity)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Stored hashes are later compared with fresh ones, so a change to the field order, to
    // looseText() or to the hash would leave rows that are still waiting unmatched. The separator
    // byte after each value keeps "ab", "c" apart from "a", "bc".
    for (const EntityField& field : entity.type().fields()) {
        if (isValue(field))
            hash.addData(looseText(entity, field).toUtf8() + '\x1f');
    }
    // The shift leaves 0 to 2147483647, so the result runs from -1 down to -2147483648: it fits an
    // int and can be neither 0 nor a real key. The fixed byte order gives the same key on every
    // machine.
    return -1 - static_cast<int>(qFromBigEndian<quint32>(hash.resultView().data()) >> 1);
}

bool RemoteKeys::haveSameValues(const Entity& a, const Entity& b)
{
    const QList<EntityField>& fields = a.type().fields();
    // The values are compared exactly, not in their loose form: both records are local, and even a
    // small edit must count as a change. They must be of the same type.
    return std::all_of(fields.begin(), fields.end(), [&](const EntityField& field) {
        return !isValue(field) || field.value(a) == field.value(b);
    });
}

MobileEntityPtr RemoteKeys::storedRow(const EntityType& type, int rowid)
{
    const QString select = SQLiteQueryHelper::getSelectSQL(type, "rowid = " + QString::number(rowid));
    return std::static_pointer_cast<MobileEntity>(
        SQLiteManager::getEntitiesFromSQL(type, select)->getFirstEntity());
}

void RemoteKeys::takeStoredKey(MobileEntity& entity)
{
    if (!isUploaded(entity.type()))
        return;
    // The key comes from the stored row, not from the entity, whose values may already be edited:
    // their hash would no longer match the record on the back end.
    if (const auto row = storedRow(entity.type(), entity.rowid()))
        setKey(entity, searchKeyOf(*row));
}

void RemoteKeys::prepareForSending(MobileEntity& copy)
{
    // Only the copy receives the user's id; the stored row is not written here.
    const EntityField& owner = *copy.type().field(OWNER);
    if (owner.readWhole(copy) == 0)
        owner.writeWhole(copy, SessionManager::userId());
    // Only a key of exactly 0 makes the record new. A provisional key, being negative, gives
    // MODIFIED.
    copy.setEntityState(keyOf(copy) == 0 ? Entity::ADDED : Entity::MODIFIED);
}

MobileEntityPtr RemoteKeys::noteAcceptance(const MobileEntity& sent, qint64 answeredKey)
{
    return accept(sent, answeredKey, false);
}

void RemoteKeys::noteBatchAcceptance(const MobileEntity& sent)
{
    accept(sent, 0, true);
}

MobileEntityPtr RemoteKeys::accept(const MobileEntity& sent, qint64 answeredKey, bool keepsProvisionalKey)
{
    // The row is read again because it may have been edited or deleted while its copy was being
    // sent.
    MobileEntityPtr row = storedRow(sent.type(), sent.rowid());
    if (!row)
        return {};

    // A key that another row holds is no answer to this one: it stays pending under its provisional key, to
    // be found again as after a lost answer.
    const bool isKeyTaken = answeredKey > 0 && keyOf(*row) <= 0 && isKeyOfAnotherRow(*row, answeredKey);
    if (isKeyTaken) {
        qWarning("The back end answered the key %lld for a row of %s that another row holds",
                 static_cast<long long>(answeredKey), qPrintable(row->type().name()));
    }
    const bool isAcceptedAsSent = haveSameValues(*row, sent) && !isKeyTaken;
    // A row with a real key keeps it. Otherwise an answered key of 41 is taken as it is. Without a
    // usable one, a row accepted unchanged gets 0, which together with UNCHANGED still lets
    // adopt() find it. A batch, an edited row or a taken key gets the provisional key, hashed from
    // what was sent, since those are the values the back end holds.
    if (keyOf(*row) <= 0)
        setKey(*row, answeredKey > 0 && !isKeyTaken             ? answeredKey
                     : isAcceptedAsSent && !keepsProvisionalKey ? 0
                                                                : provisionalKeyOf(sent));
    // A row edited during the sending stays pending, so that its newer values are sent too.
    if (isAcceptedAsSent)
        row->setMobileentitystate(Entity::UNCHANGED);
    // Written directly because getUpdateSQL() would mark the row MODIFIED again.
    SQLiteManager::executeSQLStatement("update " + row->type().name()
                                           + " set mobileentitystate = ?, id = ? where rowid = ?",
                                       {row->mobileentitystate(), keyOf(*row), row->rowid()});
    return row;
}

void RemoteKeys::storeKey(const MobileEntity& row, qint64 key)
{
    SQLiteManager::executeSQLStatement("update " + row.type().name() + " set id = ? where rowid = ?",
                                       {key, row.rowid()});
}

void RemoteKeys::noteSending(const MobileEntity& copy)
{
    // Only the stored row gets the provisional key; the copy keeps its 0, by which noteNotStored()
    // later recognises a first sending.
    if (keyOf(copy) == 0)
        storeKey(copy, provisionalKeyOf(copy));
}

void RemoteKeys::noteNotStored(const MobileEntity& sent)
{
    if (keyOf(sent) != 0)
        return;
    // The test on the id limits the reset to the provisional key of this very sending; a key that
    // the row has received since is left alone.
    SQLiteManager::executeSQLStatement("update " + sent.type().name()
                                           + " set id = 0 where rowid = ? and id = ?",
                                       {sent.rowid(), provisionalKeyOf(sent)});
}

QSet<int> RemoteKeys::provisionalRows(const EntityType& type)
{
    QSet<int> rowids;
    for (const Row& row :
         SQLiteManager::executeSQLStatement("select rowid from main." + type.name() + " where id < 0"))
        rowids.insert(row["rowid"].toInt());
    return rowids;
}

Entities RemoteKeys::ownRecords(const EntityType& type, const Entities& records)
{
    const EntityField* owner = type.field(u"userid");
    Entities own;
    for (const EntityPtr& record : records) {
        const qint64 user = owner ? owner->value(*record).toLongLong() : 0;
        // A record that names no owner, or whose type has no such field, is kept as the user's
        // own.
        if (user == 0 || user == SessionManager::userId())
            own.append(record);
    }
    return own;
}

void RemoteKeys::adopt(const EntityType& type, const EntityList& remote, const QSet<int>& judged,
                       const QSet<int>& leftAlone)
{
    const QString lacksKey = "id < 0 or (id = 0 and mobileentitystate = 1)";
    const auto rows =
        SQLiteManager::getEntitiesFromSQL(type, SQLiteQueryHelper::getSelectSQL(type, lacksKey));
    if (!rows->haveEntities())
        return;

    // A key that a local row already holds must not be given to a second one.
    QSet<qint64> takenKeys;
    for (const Row& row :
         SQLiteManager::executeSQLStatement("select id from main." + type.name() + " where id > 0"))
        takenKeys.insert(row["id"].toLongLong());
    // Records of equal values share one hash, so it may lead to several keys. With 40 and 41 under
    // the same hash, two equal rows take one each, because take() removes what it returns.
    QMultiHash<qint64, qint64> freeKeys;
    for (const EntityPtr& record : remote.visible()) {
        if (const qint64 key = keyOf(*record); key > 0 && !takenKeys.contains(key))
            freeKeys.insert(provisionalKeyOf(*record), key);
    }

    for (const MobileEntityPtr& row : rows->as<MobileEntity>()) {
        if (leftAlone.contains(row->rowid()))
            continue;
        const qint64 key = freeKeys.take(searchKeyOf(*row));
        // take() gives 0 when nothing matches. For a pending row that the download could judge,
        // this proves that the record is not on the back end, so 0 is stored and the row is next
        // sent as new. Other rows without a match keep the id they have.
        if (key != 0 || (!row->isSincronized() && judged.contains(row->rowid())))
            storeKey(*row, key);
    }
}

// Treats the pending rows without a key in the given database as if their sending had begun: each
// gets the provisional key of its values, so that adopt() can look for it in a download instead of
// its being sent as new.
void RemoteKeys::assumeSent(Connection& copy, const EntityType& type)
{
    // No columns means that this database lacks the table, so there is nothing to mark.
    if (copy.columnsOf(type.name()).isEmpty())
        return;
    // A null id counts as 0 here; a plain comparison with 0 would pass over such rows.
    const QString isNew = QString("coalesce(id, 0) = 0 and ") + SQLiteQueryHelper::PENDING;
    copy.execute("begin");
    for (const EntityPtr& row : copy.entities(type, SQLiteQueryHelper::getSelectSQL(type, isNew))) {
        copy.execute("update " + type.name() + " set id = ? where rowid = ?",
                     {provisionalKeyOf(*row), static_cast<MobileEntity&>(*row).rowid()});
    }
    copy.execute("commit");
}

} // namespace sqlite
