// Plays seeded days of a patient on the real application against a gateway that misbehaves, kills and
// restarts the application at random, and checks that nothing confirmed was lost or doubled.
//
//     soak SEED...           each seed in turn; one line each, and what differed for a seed that failed
//     soak --patient ...     the patient's program, which the soak runs itself
#include "soak/Patient.h"
#include "soak/Seed.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <algorithm>
#include <iostream>

namespace {

int runPatient(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption patient("patient"), seed("seed", "", "N"), run("run", "", "N"),
        actions("actions", "", "N"), data("data", "", "DIR"), config("config", "", "FILE"), final("final"),
        mmol("mmol"), timeout("timeout", "", "S");
    parser.addOptions({patient, seed, run, actions, data, config, final, mmol, timeout});
    parser.process(application);
    return soak::runPatient({.seed = parser.value(seed).toUInt(),
                             .run = parser.value(run).toInt(),
                             .actions = parser.value(actions).toInt(),
                             .dataFolder = parser.value(data),
                             .configFile = parser.value(config),
                             .isFinal = parser.isSet(final),
                             .isInMmol = parser.isSet(mmol),
                             .requestTimeout = parser.value(timeout).toInt()});
}

int runSeeds(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QList<quint32> seeds;
    for (const QString& argument : application.arguments().mid(1)) {
        bool isNumber = false;
        seeds.append(argument.toUInt(&isNumber));
        if (!isNumber) {
            std::cerr << "Usage: soak SEED...\n";
            return 2;
        }
    }

    int failures = 0;
    for (const quint32 seed : seeds) {
        QElapsedTimer time;
        time.start();
        const soak::SeedOutcome outcome = soak::playSeed(seed, QCoreApplication::applicationFilePath());
        // One write for the seed, so that seeds played side by side keep their lines together.
        const auto countOf = [&](const QString& what) {
            return std::ranges::count_if(outcome.allowed, [&](const QString& line) {
                return line.startsWith("allowed " + what + ' ');
            });
        };
        QString report = QString("seed %1 %2: confirmed %3, deleted %4, allowed doubles %5, allowed "
                                 "overwrites %6, kills %7, outages %8, %9, %10 s\n")
                             .arg(seed)
                             .arg(outcome.faults.isEmpty() ? "passed" : "FAILED")
                             .arg(outcome.confirmed)
                             .arg(outcome.deleted)
                             .arg(countOf("double"))
                             .arg(countOf("overwrite"))
                             .arg(outcome.kills)
                             .arg(outcome.outages)
                             .arg(outcome.speaksAsPhp ? "back end as PHP" : "plain back end")
                             .arg(time.elapsed() / 1000.0);
        for (const QString& line : outcome.allowed)
            report += "    " + line + '\n';
        for (const QString& fault : outcome.faults)
            report += "    " + fault + '\n';
        std::cout << report.toStdString() << std::flush;
        failures += outcome.faults.isEmpty() ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool isPatient = argc > 1 && std::string_view(argv[1]) == "--patient";
    return isPatient ? runPatient(argc, argv) : runSeeds(argc, argv);
}
