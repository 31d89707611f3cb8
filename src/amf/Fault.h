#pragma once

#include <QString>

namespace amf {

/// Why a call has no result: the back end's own error, or a failure on the way.
struct Fault {
    /// The codes of the failures on the way.
    static constexpr char SEND_FAILED[] = "Client.Error.MessageSend";
    static constexpr char TIMED_OUT[] = "Client.Error.RequestTimeout";
    static constexpr char UNREADABLE[] = "Client.Error.Decoding";

    QString faultCode;
    QString faultString;
    QString faultDetail = {};
    /// The call never left the device: no connection to the back end could be made.
    bool isUnsent = false;

    /// Whether the back end may have carried the call out all the same: the answer was lost on the way, or
    /// could not be read. Its own error says that it did not.
    bool mayHaveArrived() const
    {
        return !isUnsent && (faultCode == SEND_FAILED || faultCode == TIMED_OUT || faultCode == UNREADABLE);
    }
    /// The back end's answer to a session key whose credentials it does not know.
    bool refusesCredentials() const { return faultCode == "401"; }
};

} // namespace amf
