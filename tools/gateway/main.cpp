/*
 * Reads the options, builds the gateway on its data folder, listens, loads the sample if asked and
 * then runs the event loop. A std::runtime_error on the way, from a bad option to a port that is
 * taken, ends as one line on the error stream and a failing exit code.
 */
#include "gateway/Gateway.h"
#include "gateway/SamplePatient.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

int main(int argc, char* argv[])
try {
    QCoreApplication application(argc, argv);

    const QCommandLineOption portOption("port", "Listen on this port (8080); 0 takes a free one.", "N",
                                        "8080");
    const QCommandLineOption folderOption("data-dir", "Keep the database and the mails in this folder.",
                                          "DIR",
                                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption sampleOption("sample", "Load the sample patient, unless it is there already.");
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for the care service's back end.");
    parser.addHelpOption();
    parser.addOptions({portOption, folderOption, sampleOption});
    parser.process(application);

    bool isPort = false;
    // Text such as 70000 or abc gives 0, which is also a valid port, so only the flag tells them
    // apart.
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("--port takes a number from 0 to 65535");
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());

    gateway::Gateway gateway(parser.value(folderOption));
    gateway.server().listen(port);
    // Connections made since listen wait for the event loop below, so no call runs before the
    // sample is loaded.
    if (parser.isSet(sampleOption))
        gateway::SamplePatient::load(gateway.database());

    // Scripts wait for this line.
    std::cout << "Listening on " << gateway.endPoint().toString().toStdString() << std::endl;
    return QCoreApplication::exec();
} catch (const std::runtime_error& error) {
    std::cerr << "halvena-gateway: " << error.what() << '\n';
    return EXIT_FAILURE;
}
