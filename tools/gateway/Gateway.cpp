/*
 * Turns a posted body into a service call and its result back into bytes. The server's posted
 * signal reaches onPosted, which decodes the body and hands the call to serve; that virtual step
 * executes it through run and dispatch, then sends the encoded answer through the responder. A
 * std::runtime_error from a service ends in run as a fault, so a failed call is answered in the
 * same way as a good one.
 */
#include "gateway/Gateway.h"

#include "amf/Envelope.h"
#include "amf/Value.h"
#include "gateway/ServiceError.h"

namespace gateway {
namespace {

constexpr char PATH[] = "/backend/gateway.php";

QString databasePathIn(const QDir& folder)
{
    if (!QDir().mkpath(folder.absolutePath()))
        throw std::runtime_error("cannot create the folder " + folder.path().toStdString());
    return folder.absoluteFilePath("gateway.db");
}

} // namespace

// Members are built in the order of their declaration: the database comes first because accounts,
// login and entities are given it, and its folder has to exist before it opens.
Gateway::Gateway(const QDir& folder)
    : m_database(databasePathIn(folder))
    , m_accounts(m_database)
    , m_login(m_database, m_accounts)
    , m_entities(m_database)
    , m_mail(folder.absoluteFilePath("mails"))
    , m_server(PATH)
{
    // Runs at every start, so the schema's statements have to bear a file that already holds their
    // tables.
    m_database.executeFile(":/gateway/schema.sql");
    connect(&m_server, &HttpServer::posted, this, &Gateway::onPosted);
}

QUrl Gateway::endPoint() const
{
    return QString("http://127.0.0.1:%1%2").arg(m_server.port()).arg(PATH);
}

void Gateway::serve(const amf::Call& call, const Responder& responder)
{
    send(call, run(call), responder);
}

amf::Answer Gateway::run(const amf::Call& call)
try {
    return dispatch(call);
} catch (const ServiceError& error) {
    // ServiceError is a std::runtime_error too, so its clause stands first; after the other one,
    // its own code would be lost to 500.
    return error.fault();
} catch (const std::runtime_error& error) {
    return ServiceError(ServiceError::Internal, error.what()).fault();
}

void Gateway::send(const amf::Call& call, const amf::Answer& answer, const Responder& responder)
{
    responder.send(amf::Envelope::CONTENT_TYPE, amf::encodeAnswer(call, answer));
}

void Gateway::sendTwice(const amf::Call& call, const amf::Answer& answer, const Responder& responder)
{
    responder.sendTwice(amf::Envelope::CONTENT_TYPE, amf::encodeAnswer(call, answer));
}

void Gateway::onPosted(const QByteArray& body, const Responder& responder)
{
    if (const auto call = amf::decodeCall(body))
        serve(*call, responder);
    else
        responder.reject("400 Bad Request");
}

QVariant Gateway::dispatch(const amf::Call& call)
{
    const QString name = call.source + '.' + call.operation;
    // A missing argument reads as an invalid QVariant and so as empty text, not as an error.
    const auto text = [&](int place) { return call.arguments.value(place).toString(); };
    const auto list = [&](int place) { return amf::itemsOf(call.arguments.value(place)); };
    // Called only in the entity branches, whose first argument is the session key; login and mail
    // have something else in that place.
    const auto patient = [&] { return m_accounts.patientOfSession(text(0)); };

    if (name == "LoginService.IsServiceActive")
        return "true";
    if (name == "LoginService.ValidateLogin52345dfa")
        return m_login.validateLogin(text(0), text(1));
    if (name == "MailService.Send")
        return m_mail.send({text(0), text(1), text(2), call.arguments.value(3).toBool()});
    if (name == "EntityService.GetEntity")
        return m_entities.getEntity(patient(), text(1), list(2));
    if (name == "EntityService.GetEntities")
        return m_entities.getEntities(patient(), text(1), list(2), list(3));
    if (name == "EntityService.GetCount")
        return m_entities.getCount(patient(), text(1), list(2));
    if (name == "EntityService.GetDynamicEntities")
        return m_entities.getDynamicEntities(patient(), text(1));
    if (name == "EntityService.SaveEntity")
        return m_entities.saveEntity(patient(), call.arguments.value(1));
    if (name == "EntityService.SaveEntities")
        return m_entities.saveEntities(patient(), call.arguments.value(1));
    throw ServiceError(ServiceError::NotFound, "Unknown operation " + name);
}

} // namespace gateway
