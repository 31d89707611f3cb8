/*
 * Runs a RemotingClient against a small HTTP server in the same process and checks which signal
 * each call ends in. Link joins the two: its server decodes each whole request into a Call,
 * records it in calls and hands it to serve, which a test may replace between calls. Outcomes
 * reach the spies results and faults while the event loop runs, so the tests wait for them before
 * comparing. The list of calls shows what really reached the server, which brings a repeated or
 * withheld call to light.
 */
#include "amf/RemotingClient.h"
#include "amf/Envelope.h"
#include "amf/Messages.h"
#include "support/TestDevice.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace amf;
using namespace std::chrono_literals;

namespace {

// Content-Length is the size of the full body, so cutting bytes off the returned answer makes it
// recognisably incomplete. The status goes in as it is and may bring a further header line with
// it.
QByteArray response(const QByteArray& body, const QByteArray& status = "200 OK")
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
           + body;
}

/// Answers a call with its first argument.
void echo(QTcpSocket* socket, const Call& call)
{
    socket->write(response(encodeAnswer(call, call.arguments.value(0))));
}

/// A client, and a server that does with each call what the test says.
struct Link {
    testsupport::TestDevice device;
    std::function<void(QTcpSocket*, const Call&)> serve = echo;
    QList<Call> calls;
    QTcpServer server;
    RemotingClient client;
    // Members are built in order of declaration, so the spies must come after the client they
    // listen to.
    QSignalSpy results{&client, &RemotingClient::result};
    QSignalSpy faults{&client, &RemotingClient::fault};

    Link()
    {
        // With no port given the system picks a free one, so listening has to come before
        // serverPort is read.
        server.listen(QHostAddress::LocalHost);
        client.setEndPoint(QString("http://127.0.0.1:%1/gateway.php").arg(server.serverPort()));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    void read(QTcpSocket* socket)
    {
        // peek leaves the bytes on the socket: a request that comes in pieces is decoded afresh at
        // each readyRead, and taken off only once it is whole.
        const QByteArray request = socket->peek(socket->bytesAvailable());
        if (const auto call = decodeCall(request.mid(request.indexOf("\r\n\r\n") + 4))) {
            socket->readAll();
            calls.append(*call);
            serve(socket, *call);
        }
    }

    QString faultCode() const { return faults.first().at(1).value<Fault>().faultCode; }
};

} // namespace

class RemotingClientTest : public QObject {
    Q_OBJECT
private slots:
    void eachAnswerCarriesTheTokenOfItsCall()
    {
        Link link;
        link.client.setDestination("amf");
        for (int i = 0; i < 20; ++i) {
            // The lengths run from 1 to 190001, so no two texts are equal and an answer given to
            // the wrong token is noticed.
            const QString text(i * 10000 + 1, 'a');
            link.client.call("Service", "Echo", {text})->insert("sent", text);
        }

        QTRY_COMPARE(link.results.size(), 20);
        for (const QVariantList& result : link.results)
            QVERIFY(result[0].value<Token>()->value("sent") == result[1]);
        const Call& call = link.calls.first();
        QCOMPARE(QStringList({call.destination, call.source, call.operation}),
                 QStringList({"amf", "Service", "Echo"}));
    }

    void aFailedCallIsOneFaultAndIsNotRepeated_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("code");
        const QByteArray result = encodeAnswer({}, QVariant(57));
        QTest::newRow("closed before the answer") << QByteArray() << Fault::SEND_FAILED;
        // The first 20 bytes end inside the name of the Content-Length header, after "Con".
        QTest::newRow("closed in the head") << response(result).first(20) << Fault::SEND_FAILED;
        QTest::newRow("closed in the body") << response(result).chopped(3) << Fault::SEND_FAILED;
        QTest::newRow("server error") << response(result, "500 Error") << Fault::SEND_FAILED;
        QTest::newRow("redirect") << response(result, "307 Moved\r\nLocation: /other") << Fault::SEND_FAILED;
        QTest::newRow("portal page") << response("<html>Sign in</html>") << Fault::UNREADABLE;
        QTest::newRow("too large") << response(result + QByteArray(Envelope::MAX_SIZE, 0))
                                   << Fault::UNREADABLE;
        QTest::newRow("back end's fault")
            << response(encodeAnswer({}, Fault{"401", "Invalid login"})) << "401";
    }

    void aFailedCallIsOneFaultAndIsNotRepeated()
    {
        QFETCH(QByteArray, sent);
        Link link;
        // The second call goes over a connection that is already open, the third over a new one.
        link.client.call("Service", "Echo", {});
        QVERIFY(link.results.wait());
        link.serve = [&](QTcpSocket* socket, const Call&) {
            socket->write(sent);
            socket->disconnectFromHost();
        };
        for (int failed = 1; failed <= 2; ++failed) {
            link.client.call("Service", "Save", {});
            QVERIFY(link.faults.wait());
            // A repeated call or a second fault would come after the first fault, so it gets 50 ms
            // to show before the counts are compared.
            QTest::qWait(50);
            QCOMPARE(link.faults.size(), failed);
            QCOMPARE(link.calls.size(), 1 + failed);
        }
        QTEST(link.faultCode(), "code");
        QCOMPARE(link.results.size(), 1);
    }

    void anUnreachableBackEndFaultsAfterTheCallReturns()
    {
        Link link;
        link.server.close();
        link.client.call("Service", "Echo", {});
        link.client.setEndPoint({});
        link.client.call("Service", "Echo", {});
        // No event loop has run since the calls, so a fault found here would have been emitted
        // from within call().
        QVERIFY(link.faults.isEmpty());
        QTRY_COMPARE(link.faults.size(), 2);
    }

    void waitingForAConnectionUsesNoTimeOut()
    {
        Link link;
        link.serve = [](QTcpSocket* socket, const Call& call) {
            if (call.operation == "Echo")
                echo(socket, call);
        };
        link.client.setRequestTimeout(1500ms);
        for (int i = 0; i < 6; ++i)
            link.client.call("Service", "Ignored", {});
        // The six unanswered calls last 1500 ms. If this client has to wait for one of their
        // connections, it waits longer than its own 1000 ms and must still end in a result.
        RemotingClient other;
        QSignalSpy results(&other, &RemotingClient::result);
        other.setEndPoint(link.client.endPoint());
        other.setRequestTimeout(1000ms);
        other.call("Service", "Echo", {});

        QVERIFY(results.wait());
        QTRY_COMPARE(link.faults.size(), 6);
        QCOMPARE(link.faultCode(), Fault::TIMED_OUT);
    }

    void aListenerMayDeleteItsClient()
    {
        Link link;
        int heard = 0;
        // The first URL brings a result, the second a fault. The first outcome of a client's 20
        // calls deletes it and the others must fall silent, so heard ends at 2.
        for (const QUrl& url : {link.client.endPoint(), QUrl("http://127.0.0.1:1")}) {
            auto* client = new RemotingClient;
            const auto leave = [&heard, client] {
                ++heard;
                delete client;
            };
            connect(client, &RemotingClient::result, this, leave);
            connect(client, &RemotingClient::fault, this, leave);
            client->setEndPoint(url);
            for (int i = 0; i < 20; ++i)
                client->call("Service", "Echo", {});
        }

        link.client.call("Service", "Echo", {});
        QVERIFY(link.results.wait());
        QTRY_COMPARE(heard, 2);
    }

    void aRunMayEndWithCallsUnderWay()
    {
        Link link;
        link.serve = [](QTcpSocket*, const Call&) {};
        for (int i = 0; i < 10; ++i)
            link.client.call("Service", "Ignored", {});
        QTRY_COMPARE(link.calls.size(), 6);

        link.device.restart();
        link.serve = echo;
        link.client.call("Service", "Echo", {});
        QVERIFY(link.results.wait());
        // Six calls before the restart and the new one make seven; the four that were still
        // waiting never reach the server.
        QCOMPARE(link.calls.size(), 7);
    }
};

QTEST_GUILESS_MAIN(RemotingClientTest)
#include "RemotingClientTest.moc"
