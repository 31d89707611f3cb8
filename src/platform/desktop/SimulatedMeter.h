#pragma once

#include <QDateTime>
#include <QDir>

namespace platform {

/// A LifeScan UltraMini at the far end of the simulated Bluetooth link.
///
/// Its memory is the file "meter.txt" of the storage folder, read at each request: one result to a line, as
/// "2025-06-20 16:05 76" (seconds may follow the minutes; mg/dl), the one taken last at the end. Other lines
/// are passed over. Past its oldest result the meter answers an empty record, whose time and result are 0.
class SimulatedMeter {
public:
    static constexpr char NAME[] = "UltraMini";
    static constexpr char FILE_NAME[] = "meter.txt";

    enum class Fault {
        None,
        Silent,     ///< It can be connected to, but does not answer.
        Corrupt,    ///< A bit of the result flips on the way, so the check value no longer fits.
        Truncated,  ///< The end of the answer is lost.
        Unreachable ///< It is switched off or out of range.
    };

    explicit SimulatedMeter(const QDir& storageFolder);

    /// Adds a result to the file as the newest. False when the file cannot be written.
    bool addRecord(const QDateTime& taken, int result);

    /// The acknowledgement and the data frame; nothing for a request that is no sound "read record" frame.
    QByteArray answer(const QByteArray& request);

    Fault fault = Fault::None;
    /// So many of the newest records are spared a silent, corrupt or truncated answer.
    int soundRecords = 0;
    /// The frames that reached the meter, oldest first, in upper-case hexadecimal digits.
    QStringList requests;

private:
    QString m_path;
};

} // namespace platform
