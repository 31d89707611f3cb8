#include "app/framework/SyncManager.h"

#include "amf/Value.h"
#include "app/model/User.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"

using namespace framework;
using sqlite::SQLiteManager;

namespace app {
namespace {

constexpr char QUERY_TAG[] = "query";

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
    for (const Row& row : rows)
        records.append(type.create(row));
    Entity::disableBatchLoadingMode();
    return SQLiteManager::replaceTable(type, records);
}

void SyncManager::onGetDynamicEntitiesResult(const ResultEvent& event)
{
    // The back end may say "no rows" with null. Any other answer that is no list must not empty a table.
    if (!event.result.isNull() && !amf::holds<QVariantList>(event.result)) {
        countAnswer(false);
        return;
    }
    const int query = event.token->value(QUERY_TAG).toInt();
    countAnswer(SQLiteManager::transact([&] { return store(query, rowsOf(event.result)); }).isNull());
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
    const auto user = User::current();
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
