#include "app/framework/SyncManager.h"

#include "amf/Value.h"
#include "app/framework/Errors.h"
#include "app/model/User.h"
#include "framework/security/SessionManager.h"
#include "framework/utils/Dates.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "sqlite/SQLiteManager.h"
#include "sqlite/parameters/Parameter.h"

#include <cmath>

using namespace framework;
using sqlite::SQLiteManager;

namespace app {
namespace {

constexpr char QUERY_TAG[] = "query";
/// The back end's zone is unknown, and lies at most this far west of Greenwich.
constexpr int WESTMOST_OFFSET_SECONDS = -12 * 3600;

QString downloadKey(const QString& dateField)
{
    return dateField + ".downloaded";
}

bool isObject(const QVariant& row)
{
    return amf::holds<QVariantMap>(row) || amf::holds<amf::Object>(row);
}

bool isNotFinite(const QVariant& value)
{
    return (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
           && !std::isfinite(value.toDouble());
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

/// The run's downloads by their query.
struct Downloads : QObject {
    using QObject::QObject;

    quint64 steps = 0;
    QHash<QString, quint64> latest;
    QHash<QString, int> underWay;
};

Downloads& downloads()
{
    return *platform::singleInstance<Downloads>();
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
    m_askedAt = platform::Clock::now();

    m_queries = queries();
    m_unanswered = m_queries.size();
    for (int query = 0; query < m_queries.size(); ++query) {
        m_steps.append(nextStep());
        downloads().latest.insert(m_queries.at(query), m_steps.last());
        ++downloads().underWay[m_queries.at(query)];
        getDynamicSQL(m_queries.at(query))->insert(QUERY_TAG, query);
    }
    if (m_queries.isEmpty())
        finish();
}

quint64 SyncManager::nextStep()
{
    return ++downloads().steps;
}

bool SyncManager::isUnderWay(const QString& query)
{
    return downloads().underWay.value(query) > 0;
}

bool SyncManager::takeAnswer(int query) const
{
    const QString& text = m_queries.at(query);
    --downloads().underWay[text];
    return downloads().latest.value(text) == m_steps.at(query);
}

QString SyncManager::replaceTable(const EntityType& type, const Rows& rows)
{
    Entities records;
    Entity::enableBatchLoadingMode();
    // A member that is no finite number, spelt as one or not, is missing in the record (EntityField).
    for (const Row& row : rows)
        records.append(type.create(row));
    Entity::disableBatchLoadingMode();
    return SQLiteManager::replaceTable(type, records);
}

void SyncManager::onGetDynamicEntitiesResult(const ResultEvent& event)
{
    const int query = event.token->value(QUERY_TAG).toInt();
    // Only a list is an answer. A PHP method that ends without a return answers null, which must not empty a
    // table any more than a fault does.
    if (!takeAnswer(query) || !amf::holds<QVariantList>(event.result)) {
        countAnswer(false);
        return;
    }
    countAnswer(SQLiteManager::transact([&] { return store(query, downloadedRows(event.result)); }).isNull());
}

void SyncManager::onReadFailed(const FaultEvent& event)
{
    if (event.token)
        takeAnswer(event.token->value(QUERY_TAG).toInt());
    countAnswer(false);
}

void SyncManager::countAnswer(bool isStored)
{
    m_succeeded = m_succeeded && isStored;
    if (--m_unanswered > 0)
        return;
    if (m_succeeded && m_loginManager && !m_dateField.isEmpty())
        writeMarker();
    if (m_succeeded)
        followUp([this] { finish(); });
    else
        finish();
}

void SyncManager::writeMarker() const
{
    const auto user = m_loginManager->markedUser();
    const EntityField& marker = *User::staticType().field(m_dateField);
    const QVariant earlier = marker.value(*user);
    marker.write(*user, m_dateValue);
    user->markAsModified(true);
    if (!SQLiteManager::saveEntity(user).isNull()) {
        marker.setValue(*user, earlier);
        return;
    }
    // Without it the list is downloaded once more, which does no harm.
    const QDate day = m_askedAt.toOffsetFromUtc(WESTMOST_OFFSET_SECONDS).date();
    showingErrors([&] { sqlite::Parameter::setValue(downloadKey(m_dateField), Dates::toDateISO(day)); });
}

QDate SyncManager::downloadDayOf(const QString& dateField)
{
    return Dates::toDate(sqlite::Parameter::getValue(downloadKey(dateField)));
}

void SyncManager::finish()
{
    deleteLater();
    emit finished(m_succeeded);
    if (m_loginManager)
        m_loginManager->onSyncReady();
}

} // namespace app
