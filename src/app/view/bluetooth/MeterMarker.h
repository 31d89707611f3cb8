#pragma once

#include "app/view/bluetooth/MeterRecord.h"

namespace app {

/// How far the earlier reads got, which tells the meter's new records from the others. It is kept in the
/// parameter store, so it holds whatever has become of their readings in the diary.
///
/// The marker proper is the minute of the newest reading. That cannot tell two results of one minute apart,
/// nor follow a clock that was set back, so the records taken are kept beside it; the minute decides only
/// where the meter shows none of them.
///
/// Every list of records is in the meter's order, newest first.
class MeterMarker {
public:
    static constexpr char KEY[] = "bluetooth.diabetes.lastreading";
    static constexpr char TAKEN_KEY[] = "bluetooth.diabetes.takenrecords";

    /// May throw SQLError.
    static MeterMarker load();

    /// Whether a read that has got these records must ask for the next one.
    bool needsMore(const QList<MeterRecord>& records) const;
    /// Those of a finished read that no earlier one took. The first read on a device takes only the newest.
    QList<MeterRecord> newRecords(QList<MeterRecord> records) const;
    /// Moves the marker past the records of a finished read, those that the meter cannot have given among
    /// them. May throw SQLError.
    void advance(const QList<MeterRecord>& records);
    /// The records that earlier reads took, newest first.
    const QList<MeterRecord>& taken() const { return m_taken; }

private:
    QList<MeterRecord> newByMinute(const QList<MeterRecord>& records) const;

    QString m_stamp;
    QList<MeterRecord> m_taken;
};

} // namespace app
