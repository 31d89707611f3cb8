#pragma once

#include <QString>

namespace mobileframework {

/// Sends the error reports.
class IErrorMail {
public:
    virtual ~IErrorMail() = default;

    /// Sends one mail, and tells the user of its outcome.
    virtual void send(const QString& from, const QString& to, const QString& subject = {},
                      const QString& body = {}, bool isHTML = true) = 0;
};

} // namespace mobileframework
