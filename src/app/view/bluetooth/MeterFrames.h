#pragma once

#include "app/view/bluetooth/MeterRecord.h"

#include <optional>

namespace app {

/// The frames of the meter's serial protocol, as texts of hexadecimal digits. A frame is STX, its length, a
/// link-control byte, its content, ETX and a check value; numbers have their low byte first.
class MeterFrames {
public:
    /// The number of the oldest record that can be asked for. The newest is 1.
    static constexpr int LAST_RECORD = 50;
    /// The digits of an answer: an acknowledgement of 6 bytes and a data frame of 16.
    static constexpr int PACKAGE_LENGTH = 44;

    /// The frame that asks for the record of that number.
    static QString request(int number);
    /// None unless the answer is whole and its data frame passes its check.
    static std::optional<MeterRecord> readAnswer(const QString& answer);
    /// CRC-16/CCITT-FALSE.
    static quint16 checkValue(QByteArrayView bytes);
};

} // namespace app
