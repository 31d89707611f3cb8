/*
 * A gateway inside the test that records calls and lets rules change how they are answered.
 * serve() logs a call and hands it to the first matching rule, or to the base class if none
 * matches. A rule's action decides whether the call is run, which answer is sent, and when. Held
 * calls and answers queue up in m_held until a release function runs them. The constructor sets up
 * the account, starts the server and writes the configuration file that leads the application to
 * it.
 */
#include "support/TestGateway.h"

#include "amf/Value.h"

#include <QRegularExpression>
#include <QTimer>

using amf::Call;
using gateway::Responder;

namespace testsupport {
namespace {

// What a call is about, for rules and counts: the class of a saved entity, the table of a query,
// or else the second argument as text. "select * from Food where id = 1" gives "Food". A call with
// fewer than two arguments has an empty subject.
QString subjectOf(const Call& call)
{
    static const QRegularExpression table(R"(\bfrom\s+(\w+))", QRegularExpression::CaseInsensitiveOption);
    const QVariant argument = call.arguments.value(1);
    if (call.operation == "SaveEntity")
        return amf::classNameOf(argument);
    // The first entity stands for the whole list.
    if (call.operation == "SaveEntities")
        return amf::classNameOf(amf::itemsOf(argument).value(0));
    if (call.operation == "GetDynamicEntities")
        return table.match(argument.toString()).captured(1);
    return argument.toString();
}

// An empty operation or subject matches every call. The subject is compared without regard to
// case, the operation exactly.
bool matches(const Call& call, const QString& operation, const QString& subject)
{
    return (operation.isEmpty() || call.operation == operation)
           && (subject.isEmpty() || subjectOf(call).compare(subject, Qt::CaseInsensitive) == 0);
}

} // namespace

void TestGateway::Rule::answer(const QVariant& value)
{
    // The call itself is not run, so nothing that it carries is stored.
    m_action = [value](TestGateway&, const Call& call, const Responder& responder) {
        send(call, value, responder);
    };
}

void TestGateway::Rule::fault(const QString& text)
{
    m_action = [text](TestGateway&, const Call& call, const Responder& responder) {
        send(call, amf::Fault{"500", text}, responder);
    };
}

void TestGateway::Rule::delay(std::chrono::milliseconds time)
{
    m_action = [time](TestGateway& gateway, const Call& call, const Responder& responder) {
        // run() is evaluated here, while the timer is being set, so the data is stored at once and
        // only the answer is late. With the gateway as context, the answer is dropped if the
        // gateway is gone by then.
        QTimer::singleShot(time, Qt::PreciseTimer, &gateway,
                           std::bind(&send, call, gateway.run(call), responder));
    };
}

void TestGateway::Rule::holdBeforeStoring()
{
    m_action = [](TestGateway& gateway, const Call& call, const Responder& responder) {
        // The whole call waits, and its data is stored only on release. Naming the base class
        // keeps the released call from being logged again or caught by a rule a second time.
        gateway.m_held.append([&gateway, call, responder] { gateway.Gateway::serve(call, responder); });
    };
}

void TestGateway::Rule::holdAfterStoring()
{
    m_action = [](TestGateway& gateway, const Call& call, const Responder& responder) {
        // The call is run now; only its answer waits.
        gateway.holdAnswer(call, gateway.run(call), responder);
    };
}

void TestGateway::Rule::dropBeforeStoring()
{
    m_action = [](TestGateway&, const Call&, const Responder& responder) { responder.drop(); };
}

void TestGateway::Rule::dropAfterStoring()
{
    m_action = [](TestGateway& gateway, const Call& call, const Responder& responder) {
        // The answer is discarded. To the caller this looks the same as dropBeforeStoring(), but
        // the data has been stored.
        gateway.run(call);
        responder.drop();
    };
}

void TestGateway::Rule::answerTwice()
{
    m_action = [](TestGateway& gateway, const Call& call, const Responder& responder) {
        // The call is run once, so the data is stored once although the answer goes out twice.
        sendTwice(call, gateway.run(call), responder);
    };
}

void TestGateway::Rule::answerNumberAsText()
{
    answerChanged(numberAsText);
}

void TestGateway::Rule::answerAfterStoring(const QVariant& value)
{
    answerChanged([value](const QVariant&) { return value; });
}

void TestGateway::Rule::answerWithRowsBefore(const QVariantList& values)
{
    answerChanged(std::bind(&withRowsBefore, std::placeholders::_1, values));
}

void TestGateway::Rule::answerWithMember(qsizetype row, const QString& member, const QVariant& value)
{
    answerChanged(std::bind(&withMember, std::placeholders::_1, row, member, value));
}

void TestGateway::Rule::answerChanged(const std::function<QVariant(const QVariant&)>& change)
{
    m_action = [change](TestGateway& gateway, const Call& call, const Responder& responder) {
        amf::Answer answer = gateway.run(call);
        // Only a value is changed. A fault from run() goes out as it is.
        if (const auto* value = std::get_if<QVariant>(&answer))
            answer = change(*value);
        send(call, answer, responder);
    };
}

QVariant TestGateway::numberAsText(const QVariant& answer)
{
    switch (answer.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return answer.toString();
    case QMetaType::Double:
        // Written without an exponent or decimals: 1234567.0 becomes "1234567", and 5.6 would be
        // rounded to "6".
        return QString::number(answer.toDouble(), 'f', 0);
    default:
        return answer;
    }
}

QVariant TestGateway::withRowsBefore(const QVariant& answer, const QVariantList& values)
{
    return values + answer.toList();
}

QVariant TestGateway::withMember(const QVariant& answer, qsizetype row, const QString& member,
                                 const QVariant& value)
{
    QVariantList rows = answer.toList();
    // The row must exist. The reference points into the copied list, so assigning to it changes
    // what is returned.
    QVariant& chosen = rows[row];
    if (amf::holds<amf::Object>(chosen)) {
        // The record is a copy and must be put back into the row after the change; the same goes
        // for the map below.
        auto record = chosen.value<amf::Object>();
        record.members[member] = value;
        chosen = QVariant::fromValue(record);
    } else {
        QVariantMap members = chosen.toMap();
        members[member] = value;
        chosen = members;
    }
    return rows;
}

TestGateway::TestGateway()
    : Gateway(m_folder.path())
{
    // SQLite then does not wait for the disk on each write, which is quicker; the data need not
    // survive a power failure.
    execute("pragma synchronous = off");
    setAccount(PATIENT_ID, USER_NAME, PASSWORD);
    connect(&mailService(), &gateway::MailService::sent, this,
            [this](const gateway::Mail& mail) { m_mails.append(mail); });
    // The server must listen before the file is written, as the file contains its port.
    start();
    writeConfigFile();
}

QString TestGateway::configFile() const
{
    return m_folder.filePath("config.xml");
}

void TestGateway::stop()
{
    server().close();
    // The keeper takes the port without listening on it, so connections fail while the gateway is
    // stopped and start() can have the same port again.
    m_portKeeper.bind(QHostAddress::LocalHost, server().port(), QAbstractSocket::ShareAddress);
}

void TestGateway::start()
{
    // The keeper must let go of the port before the server can listen on it. On the first start it
    // holds none.
    m_portKeeper.abort();
    server().listen(server().port());
}

void TestGateway::loadSamplePatient()
{
    gateway::SamplePatient::load(database());
}

void TestGateway::setAccount(int patientId, const QString& userName, const QString& password)
{
    accounts().set(patientId, userName, password);
}

void TestGateway::execute(const QString& sql, const QVariantList& values)
{
    database().execute(sql, values);
}

QList<QVariantMap> TestGateway::rows(const QString& sql, const QVariantList& values)
{
    return database().rows(sql, values);
}

QVariant TestGateway::value(const QString& sql, const QVariantList& values)
{
    return database().value(sql, values);
}

QList<Call> TestGateway::calls(const QString& operation, const QString& subject) const
{
    QList<Call> chosen = m_calls;
    // Filters a copy, in the order of arrival; the log itself stays whole.
    chosen.removeIf([&](const Call& call) { return !matches(call, operation, subject); });
    return chosen;
}

int TestGateway::count(const QString& operation, const QString& subject) const
{
    return static_cast<int>(calls(operation, subject).size());
}

// The rules stand in the order in which they are tried: those of once(), then those of always().
TestGateway::Rule& TestGateway::once(const QString& operation, const QString& subject)
{
    // The rule is inserted just behind the existing once() rules, so marking it afterwards keeps
    // them together and in the order of their making.
    Rule& rule = always(operation, subject);
    rule.m_isOnce = true;
    return rule;
}

TestGateway::Rule& TestGateway::always(const QString& operation, const QString& subject)
{
    // The place is before the first rule that is not for once. With once A and always X present, a
    // new always Y gives A, Y, X: the newest lasting rule is tried before older ones.
    Rule& rule = *m_rules.emplace(std::ranges::find(m_rules, false, &Rule::m_isOnce));
    rule.m_operation = operation;
    rule.m_subject = subject;
    return rule;
}

void TestGateway::release()
{
    // Oldest first. The loop also releases whatever is added to the queue meanwhile.
    while (!m_held.isEmpty())
        release(0);
}

void TestGateway::release(int index)
{
    // The entry is taken out of the queue before it runs, so it cannot run twice. The index must
    // be within the queue.
    m_held.takeAt(index)();
}

void TestGateway::holdAnswer(const Call& call, const amf::Answer& answer, const Responder& responder)
{
    m_held.append(std::bind(&send, call, answer, responder));
}

void TestGateway::releaseNewestFirst()
{
    while (!m_held.isEmpty())
        release(heldCount() - 1);
}

void TestGateway::serve(const Call& call, const Responder& responder)
{
    // Logged before any rule applies, so calls that are dropped, held or answered with a fault are
    // counted too.
    m_calls.append(call);
    const auto rule = std::ranges::find_if(m_rules, [&](const Rule& candidate) {
        return matches(call, candidate.m_operation, candidate.m_subject);
    });
    if (rule == m_rules.end())
        return Gateway::serve(call, responder);

    rule->m_action(*this, call, responder);
    // The action belongs to the rule, so the rule is removed only after the action has returned.
    if (rule->m_isOnce)
        m_rules.erase(rule);
}

// The shipped file with another address, so that its other settings are never out of date here.
void TestGateway::writeConfigFile() const
{
    QFile shipped(":/assets/config/config.xml");
    QFile file(configFile());
    if (!shipped.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly))
        qFatal("The gateway's configuration file cannot be written");
    const QString address = "<backendurl>" + endPoint().authority();
    // Replaces what stands between the tag and the next slash, and keeps the path: old:80/path
    // becomes new:81/path.
    file.write(QString(shipped.readAll()).replace(QRegularExpression("<backendurl>[^/]*"), address).toUtf8());
}

} // namespace testsupport
