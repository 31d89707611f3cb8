#pragma once

#include <QString>

/// The events of the link. Their names are also the status codes of the native side.
namespace bluetooth {

struct BluetoothConnectionEvent {
    static constexpr char CONNECTION_SUCCESS[] = "CONNECTION_SUCCESS";
    static constexpr char CONNECTION_FAIL[] = "CONNECTION_FAIL";
};

struct BluetoothStateEvent {
    static constexpr char ENABLING_FINISHED[] = "ENABLING_FINISHED";
    static constexpr char DISABLING_FINISHED[] = "DISABLING_FINISHED";
};

struct BluetoothDataEvent {
    static constexpr char RETURN_DATA[] = "RETURN_DATA";

    /// What the device sent; null when the native side had no text.
    QString data;
};

} // namespace bluetooth
