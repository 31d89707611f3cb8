#pragma once

#include <QDateTime>

namespace app {

/// One result in the meter's memory.
struct MeterRecord {
    /// Since the start of 1970 on the meter's clock, which knows no time zone.
    quint32 seconds = 0;
    /// In mg/dl, whichever unit the meter's display shows.
    quint32 result = 0;

    /// The highest result that the meter measures.
    static constexpr quint32 HIGHEST_RESULT = 600;

    bool operator==(const MeterRecord&) const = default;

    /// What the meter answers past its oldest result.
    bool isEmpty() const { return *this == MeterRecord(); }
    /// Whether the meter can have given it: a result within its range, or the empty record. Anything else
    /// comes of a fault, however sound its frame.
    bool isPossible() const { return isEmpty() || (result > 0 && result <= HIGHEST_RESULT); }
    QDate date() const { return QDate(1970, 1, 1).addDays(seconds / SECONDS_A_DAY); }
    /// Without its seconds.
    QTime time() const { return QTime(0, 0).addSecs(static_cast<int>(seconds % SECONDS_A_DAY / 60 * 60)); }
    /// "YYYY-MM-DD HH:NN", which sorts as time does.
    QString stamp() const { return date().toString(Qt::ISODate) + ' ' + time().toString(u"HH:mm"); }

private:
    static constexpr quint32 SECONDS_A_DAY = 24 * 60 * 60;
};

} // namespace app
