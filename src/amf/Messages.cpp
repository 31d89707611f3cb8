/*
 * Wraps calls and answers in message objects and unwraps them again. encodeCall() and
 * decodeAnswer() serve the calling side, decodeCall() and encodeAnswer() the answering side. The
 * message id given to encodeCall() comes back as the correlation id, by which decodeAnswer() tells
 * whether an answer is its own. Both decoding functions turn a DecodeError into a return value, so
 * it does not reach their callers.
 */
#include "amf/Messages.h"

#include "amf/Envelope.h"
#include "amf/Value.h"
#include "amf/codec/Input.h"

namespace amf {
namespace {

constexpr char REMOTING_MESSAGE[] = "flex.messaging.messages.RemotingMessage";
constexpr char ACKNOWLEDGE_MESSAGE[] = "flex.messaging.messages.AcknowledgeMessage";
constexpr char ERROR_MESSAGE[] = "flex.messaging.messages.ErrorMessage";
constexpr char ON_RESULT[] = "/onResult";
constexpr char ON_STATUS[] = "/onStatus";

/// A message with the members that all kinds have, under its own.
QVariant makeMessage(const char* className, const QVariantMap& own)
{
    QVariantMap members{{"body", {}},      {"clientId", {}},  {"destination", {}}, {"headers", QVariantMap()},
                        {"messageId", {}}, {"timeToLive", 0}, {"timestamp", 0}};
    // After the defaults, since insert() replaces members of the same name.
    members.insert(own);
    return makeObject(className, members);
}

// A gateway that fails before it knows the kind of call answers a plain status object, with other names.
Fault toFault(const QVariantMap& members)
{
    const auto text = [&](const char* name, const char* plainName) {
        // The plain name counts only when the first is missing, not when it is there and null.
        // With neither, the text is empty.
        return members.value(name, members.value(plainName)).toString();
    };
    return {text("faultCode", "code"), text("faultString", "description"), text("faultDetail", "details")};
}

Answer answerIn(const Envelope& envelope, const QString& messageId)
{
    // The first body that settles the matter ends the loop. One that has neither ending in its
    // target and is no error message is passed over.
    for (const auto& [target, response, value] : envelope.bodies) {
        const QString className = classNameOf(value);
        const QString correlationId = membersOf(value).value("correlationId").toString();
        // Tested before the kind of answer, so that a fault meant for another call is refused as
        // well.
        if (!messageId.isEmpty() && !correlationId.isEmpty() && correlationId != messageId)
            return Fault{Fault::UNREADABLE, "The answer is to another call", correlationId};
        if (target.endsWith(ON_STATUS) || className == ERROR_MESSAGE)
            return toFault(membersOf(value));
        // A value that is not wrapped in an acknowledgement is itself the result.
        if (target.endsWith(ON_RESULT))
            return className == ACKNOWLEDGE_MESSAGE ? membersOf(value).value("body") : value;
    }
    throw DecodeError("neither a result nor a fault");
}

} // namespace

QByteArray encodeCall(const Call& call)
{
    const QVariant message = makeMessage(REMOTING_MESSAGE, {{"source", call.source},
                                                            {"operation", call.operation},
                                                            {"body", call.arguments},
                                                            {"destination", call.destination},
                                                            {"messageId", call.messageId},
                                                            {"headers", QVariantMap{{"DSId", "nil"}}}});
    return Envelope{Envelope::Version::Amf3, {{"null", call.response, QVariantList{message}}}}.encode();
}

std::optional<Call> decodeCall(QByteArrayView bytes)
try {
    // With no bodies, value(0) gives an empty one, whose value has no items and no class name, so
    // it fails the test below without a check of the count.
    const Envelope::Body body = Envelope::decode(bytes).bodies.value(0);
    const QVariant message = itemsOf(body.value).value(0);
    if (classNameOf(message) != REMOTING_MESSAGE)
        return std::nullopt;

    const QVariantMap members = membersOf(message);
    // A missing member becomes an empty text or list and does not refuse the call.
    return Call{.source = members["source"].toString(),
                .operation = members["operation"].toString(),
                .arguments = itemsOf(members["body"]),
                .destination = members["destination"].toString(),
                .messageId = members["messageId"].toString(),
                .response = body.response};
} catch (const DecodeError&) {
    return std::nullopt;
}

QByteArray encodeAnswer(const Call& call, const Answer& answer)
{
    if (const auto* fault = std::get_if<Fault>(&answer)) {
        const QVariant message = makeMessage(ERROR_MESSAGE, {{"correlationId", call.messageId},
                                                             {"faultCode", fault->faultCode},
                                                             {"faultString", fault->faultString},
                                                             {"faultDetail", fault->faultDetail}});
        // A response name of "/1" makes the target "/1/onStatus", the ending that answerIn() looks
        // for.
        return Envelope{Envelope::Version::Amf0, {{call.response + ON_STATUS, "null", message}}}.encode();
    }
    const QVariant message = makeMessage(
        ACKNOWLEDGE_MESSAGE, {{"correlationId", call.messageId}, {"body", std::get<QVariant>(answer)}});
    return Envelope{Envelope::Version::Amf3, {{call.response + ON_RESULT, "null", message}}}.encode();
}

Answer decodeAnswer(QByteArrayView bytes, const QString& messageId)
try {
    // When answerIn() finds no answer, it throws into the same handler as bytes that cannot be
    // decoded.
    return answerIn(Envelope::decode(bytes), messageId);
} catch (const DecodeError& error) {
    return Fault{Fault::UNREADABLE, "The answer cannot be read", error.what()};
}

} // namespace amf
