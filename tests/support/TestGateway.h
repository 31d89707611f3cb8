#pragma once

#include "gateway/Gateway.h"
#include "gateway/SamplePatient.h"

#include <QTemporaryDir>

#include <chrono>
#include <list>

namespace testsupport {

/// Holds the folder of a TestGateway, which must be there before the gateway and stay after it.
struct GatewayFolder {
    QTemporaryDir m_folder;
};

/// The local gateway on a free port of the test's own process, which shows what it received and misbehaves
/// when told to. It needs no device and outlives a restart of one. It starts with one account and no data.
///
///     TestGateway gateway;
///     TestDevice device({.configFile = gateway.configFile()});
///     gateway.once("SaveEntity", "Glucose").holdAfterStoring();
///     ...
///     QTRY_COMPARE(gateway.heldCount(), 1);
///     gateway.release();
///
/// Calls are chosen by operation and subject; an empty one matches all. The subject of a call is the record
/// class that it reads or saves, or the table of its free query, in any letter case.
class TestGateway : private GatewayFolder, public gateway::Gateway {
public:
    static constexpr int PATIENT_ID = gateway::SamplePatient::ID;
    static constexpr const char* USER_NAME = gateway::SamplePatient::USER_NAME;
    static constexpr const char* PASSWORD = gateway::SamplePatient::PASSWORD;

    /// What becomes of the calls chosen by once() or always().
    class Rule {
    public:
        /// Stores nothing and answers false.
        void refuse() { answer(false); }
        /// Stores nothing and answers the value.
        void answer(const QVariant& value);
        /// Stores nothing and answers a fault.
        void fault(const QString& text = "The gateway was told to fail");
        /// Runs the call at once and answers later.
        void delay(std::chrono::milliseconds time);
        /// Runs the call and answers only at release().
        void holdBeforeStoring();
        /// Runs the call at once and answers at release().
        void holdAfterStoring();
        /// Closes the connection without running the call.
        void dropBeforeStoring();
        /// Runs the call and closes the connection without answering.
        void dropAfterStoring();
        /// Runs the call and sends its answer twice on the same connection, where the copy stays for the
        /// next call on it (Gateway::sendTwice).
        void answerTwice();

        /// Stores nothing and answers null, as a PHP method that ends without a return does.
        void answerNull() { answer(QVariant()); }
        /// Runs the call and answers a number as the text of its digits, as a back end on PDO does.
        void answerNumberAsText();
        /// Runs the call and answers the value in place of its own answer.
        void answerAfterStoring(const QVariant& value);
        /// Runs the call and answers its rows with these values, which are no objects, in front of them.
        void answerWithRowsBefore(const QVariantList& values);
        /// Runs the call and answers its rows with the member of the row at that place set to the value.
        void answerWithMember(qsizetype row, const QString& member, const QVariant& value);

    private:
        friend TestGateway;

        /// Runs the call, and answers what `change` makes of its answer. A fault goes unchanged.
        void answerChanged(const std::function<QVariant(const QVariant&)>& change);

        QString m_operation;
        QString m_subject;
        bool m_isOnce = false;
        std::function<void(TestGateway&, const amf::Call&, const gateway::Responder&)> m_action;
    };

    TestGateway();

    /// What the rules above make of an answer, for a gateway that picks its own calls to spoil.
    static QVariant numberAsText(const QVariant& answer);
    static QVariant withRowsBefore(const QVariant& answer, const QVariantList& values);
    static QVariant withMember(const QVariant& answer, qsizetype row, const QString& member,
                               const QVariant& value);

    /// The path of a config.xml that points at this gateway.
    QString configFile() const;
    /// Refuses connections from now on, and cuts those that are open.
    void stop();
    /// Listens again on the same port.
    void start();

    /// Gives the account the sample patient's settings and data.
    void loadSamplePatient();
    /// Adds a patient, or changes the credentials of one.
    void setAccount(int patientId, const QString& userName, const QString& password);

    /// SQL on the gateway's database (tools/gateway/data/schema.sql); `values` fill the question marks.
    void execute(const QString& sql, const QVariantList& values = {});
    QList<QVariantMap> rows(const QString& sql, const QVariantList& values = {});
    QVariant value(const QString& sql, const QVariantList& values = {});

    /// The calls received, oldest first, whatever became of them.
    QList<amf::Call> calls(const QString& operation = {}, const QString& subject = {}) const;
    int count(const QString& operation = {}, const QString& subject = {}) const;
    void clearCalls() { m_calls.clear(); }
    const QList<gateway::Mail>& mails() const { return m_mails; }

    /// A rule for the next such call. Of several that match, the oldest is used, before any of always().
    Rule& once(const QString& operation, const QString& subject = {});
    /// A rule for all such calls. Of several that match, the newest is used.
    Rule& always(const QString& operation, const QString& subject = {});
    /// Forgets all rules. Calls that are held stay held.
    void clearRules() { m_rules.clear(); }

    int heldCount() const { return static_cast<int>(m_held.size()); }
    /// Lets all held calls go on, oldest first.
    void release();
    /// Lets one held call go on; 0 is the oldest.
    void release(int index);
    /// Lets all held calls go on, newest first: held downloads answer in the reverse order of their calls.
    void releaseNewestFirst();

protected:
    /// Keeps the answer among the held calls until release(), for a gateway that picks its own calls to hold
    /// and answers them in an order of its choosing.
    void holdAnswer(const amf::Call& call, const amf::Answer& answer, const gateway::Responder& responder);

private:
    void serve(const amf::Call& call, const gateway::Responder& responder) override;
    void writeConfigFile() const;

    std::list<Rule> m_rules;
    QList<amf::Call> m_calls;
    QList<gateway::Mail> m_mails;
    QList<std::function<void()>> m_held;
    /// Keeps other programs off the port while the gateway is stopped.
    QTcpSocket m_portKeeper;
};

} // namespace testsupport
