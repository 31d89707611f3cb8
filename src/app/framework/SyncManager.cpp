#include "app/framework/SyncManager.h"

#include "amf/Value.h"
#include "app/model/User.h"
#include "framework/security/SessionManager.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"

#include <cmath>

using namespace framework;
using sqlite::SQLiteManager;

namespace app {
namespace {

constexpr char QUERY_TAG[] = "query";

bool isObject(const QVariant& row)
{
    return amf::holds<QVariantMap>(row) || amf::holds<amf::Object>(row);
}

bool isNotFinite(const QVariant& value)
{
    return (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
           && !std::isfinite(value.toDouble());
}

/// Whether a text spells a number that is not finite, as "NAN", "INF" or "-Infinity" do.
bool spellsNotFinite(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return false;
    QString text = value.toString().trimmed().toLower();
    if (text.startsWith('-') || text.startsWith('+'))
        text.remove(0, 1);
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return text == "infinity" || (!std::isfinite(number) && (isNumber || std::isinf(number)));
}

/// Whether a row names a user other than the session's. One that names none is taken for the session's; a
/// user that cannot be read is nobody's for sure.
bool isAnotherUsers(const QVariant& row)
{
    const QVariant user = amf::membersOf(row).value("userid");
    if (user.isNull())
        return false;
    bool isNumber = false;
    const qlonglong id = user.toString().trimmed().toLongLong(&isNumber);
    return !isNumber || id != SessionManager::userId();
}

/// The rows of an answer that are objects and the session user's, each number in them that is not finite
/// made null, as if it were missing.
Rows downloadedRows(const QVariant& answer)
{
    Rows rows;
    for (const QVariant& row : answer.toList()) {
        if (!isObject(row) || isAnotherUsers(row))
            continue;
        Row& members = rows.emplaceBack(amf::membersOf(row));
        for (QVariant& value : members) {
            if (isNotFinite(value))
                value = QVariant();
        }
    }
    return rows;
}

} // namespace

SyncManager::SyncManager()
    : mobileframework::CloudManager(platform::Device::runScope())
{
}

void SyncManager::sync(SyncListener* loginManager, const QString& dateField, const QString& dateValue)
{
    m_loginManager = loginManager;
    m_dateField = dateField;
    m_dateValue = dateValue;

    const QStringList texts = queries();
    m_unanswered = texts.size();
    for (int query = 0; query < texts.size(); ++query)
        getDynamicSQL(texts.at(query))->insert(QUERY_TAG, query);
    if (texts.isEmpty())
        finish();
}

QString SyncManager::replaceTable(const EntityType& type, const Rows& rows)
{
    Entities records;
    Entity::enableBatchLoadingMode();
    for (Row row : rows) {
        for (const EntityField& field : type.fields()) {
            if (const auto value = row.find(field.name());
                value != row.end() && field.kind() == EntityField::Kind::Number && spellsNotFinite(*value))
                *value = QVariant();
        }
        records.append(type.create(row));
    }
    Entity::disableBatchLoadingMode();
    return SQLiteManager::replaceTable(type, records);
}

void SyncManager::onGetDynamicEntitiesResult(const ResultEvent& event)
{
    // Only a list is an answer. A PHP method that ends without a return answers null, which must not empty a
    // table any more than a fault does.
    if (!amf::holds<QVariantList>(event.result)) {
        countAnswer(false);
        return;
    }
    const int query = event.token->value(QUERY_TAG).toInt();
    countAnswer(SQLiteManager::transact([&] { return store(query, downloadedRows(event.result)); }).isNull());
}

void SyncManager::onReadFailed(const FaultEvent&)
{
    countAnswer(false);
}

void SyncManager::countAnswer(bool isStored)
{
    m_succeeded = m_succeeded && isStored;
    if (--m_unanswered > 0)
        return;
    if (m_succeeded && m_loginManager && !m_dateField.isEmpty())
        writeMarker();
    finish();
}

void SyncManager::writeMarker() const
{
    const auto user = m_loginManager->markedUser();
    const EntityField& marker = *User::staticType().field(m_dateField);
    const QVariant earlier = marker.value(*user);
    marker.write(*user, m_dateValue);
    user->markAsModified(true);
    if (!SQLiteManager::saveEntity(user).isNull())
        marker.setValue(*user, earlier);
}

void SyncManager::finish()
{
    deleteLater();
    emit finished(m_succeeded);
    if (m_loginManager)
        m_loginManager->onSyncReady();
}

} // namespace app
