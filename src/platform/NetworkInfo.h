#pragma once

#include <QObject>

namespace platform {

/// The state of the device's data connection.
class NetworkInfo : public QObject {
    Q_OBJECT
public:
    virtual bool isConnected() const = 0;
    virtual bool isConnectedWifi() const = 0;

signals:
    void networkChange();
};

} // namespace platform
