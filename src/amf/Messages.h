#pragma once

#include "amf/Fault.h"

#include <QVariant>

#include <optional>
#include <variant>

/// The two messages of remoting, to and from the bytes of an HTTP body.
namespace amf {

/// A request to run one operation.
struct Call {
    QString source; ///< The service.
    QString operation;
    QVariantList arguments;
    QString destination = {};
    QString messageId = {};
    QString response = "/1"; ///< The name that its answer goes to.
};

/// The result of a call, or why it has none.
using Answer = std::variant<QVariant, Fault>;

QByteArray encodeCall(const Call& call);
/// Nothing for bytes that are no call.
std::optional<Call> decodeCall(QByteArrayView bytes);

QByteArray encodeAnswer(const Call& call, const Answer& answer);
/// Bytes that are no answer give the fault Fault::UNREADABLE, and so does an answer whose correlation id
/// names another call than `messageId`: a copy of an earlier answer, left on a kept-alive connection, is no
/// answer to the call that read it. An answer without a correlation id is taken as it stands.
Answer decodeAnswer(QByteArrayView bytes, const QString& messageId = {});

} // namespace amf
