#include "app/view/bluetooth/MeterMarker.h"

#include "app/view/bluetooth/MeterFrames.h"
#include "sqlite/parameters/Parameter.h"

#include <algorithm>

using sqlite::Parameter;

namespace app {
namespace {

/// As many as a meter holds.
constexpr qsizetype TAKEN_LIMIT = 500;

} // namespace

MeterMarker MeterMarker::load()
{
    MeterMarker marker;
    marker.m_stamp = Parameter::getValue(KEY);
    for (const QString& entry : Parameter::getValue(TAKEN_KEY).split(' ', Qt::SkipEmptyParts))
        marker.m_taken.append({entry.section(':', 0, 0).toUInt(), entry.section(':', 1).toUInt()});
    return marker;
}

bool MeterMarker::needsMore(const QList<MeterRecord>& records) const
{
    const MeterRecord& last = records.last();
    if (last.isEmpty() || records.size() == MeterFrames::LAST_RECORD)
        return false;
    if (!m_taken.isEmpty())
        return !m_taken.contains(last);
    return !m_stamp.isEmpty() && last.stamp() >= m_stamp;
}

QList<MeterRecord> MeterMarker::newRecords(QList<MeterRecord> records) const
{
    const bool hasMetTaken = m_taken.contains(records.last());
    if (hasMetTaken || records.last().isEmpty())
        records.removeLast();
    return hasMetTaken ? records : newByMinute(records);
}

QList<MeterRecord> MeterMarker::newByMinute(const QList<MeterRecord>& records) const
{
    const auto older =
        std::ranges::find_if(records, [this](const MeterRecord& record) { return record.stamp() < m_stamp; });
    QList<MeterRecord> fresh(records.begin(), older);
    // Of the results of the marker's minute, the first is the one that set it.
    if (m_taken.isEmpty() && !fresh.isEmpty() && fresh.last().stamp() == m_stamp)
        fresh.removeLast();
    else if (older != records.end())
        fresh.append(*older);
    return fresh;
}

void MeterMarker::advance(const QList<MeterRecord>& records)
{
    const QList<MeterRecord> fresh = newRecords(records);
    if (records.first().isEmpty() || m_taken.contains(records.first()))
        return;

    // With nothing new, the newest record is the one of the marker's minute.
    m_taken = (fresh.isEmpty() ? records.first(1) : fresh) + m_taken.mid(0, TAKEN_LIMIT - fresh.size());
    QStringList entries;
    for (const MeterRecord& record : std::as_const(m_taken))
        entries.append(QString("%1:%2").arg(record.seconds).arg(record.result));
    Parameter::setValue(TAKEN_KEY, entries.join(' '));

    // A record that the meter cannot have given may bear any time.
    const auto newest = std::ranges::find_if(
        fresh, [](const MeterRecord& record) { return !record.isEmpty() && record.isPossible(); });
    if (newest != fresh.end()) {
        m_stamp = newest->stamp();
        Parameter::setValue(KEY, m_stamp);
    }
}

} // namespace app
