#pragma once

#include <QString>

namespace framework {

/// The current user, as far as the framework needs to know them.
class IUser {
public:
    virtual ~IUser() = default;

    /// The back end's id; 0 before the first login on the device.
    virtual qint64 getID() const = 0;
    virtual QString getUserName() const = 0;
    virtual QString getPassword() const = 0;
};

} // namespace framework
