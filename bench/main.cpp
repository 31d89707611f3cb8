// The benchmark: each case of the application with ten years of data, beside its baseline in the same run.
// It prints one line a case, "name ratio limit", from medians; the figures behind them go to standard error.
//
//     halvena-bench [--runs N] [--readings N] [--foods N] [CASE...]

#include "bench/Cases.h"
#include "bench/Children.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (bench::isChild())
        return bench::runChild(argc, argv);

    // As the tests run: headless, with the renderer that a machine without a GPU has.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    const QApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the application with ten years of data.");
    parser.addHelpOption();
    const QCommandLineOption runs("runs", "Measure each case N times.", "N", "7");
    const QCommandLineOption readings("readings", "The readings of the diary.", "N", "20000");
    const QCommandLineOption foods("foods", "The foods of the table.", "N", "5000");
    parser.addOptions({runs, readings, foods});
    parser.addPositionalArgument("case", "The cases to run; all when none is named.", "[CASE...]");
    parser.process(application);

    const bench::Setting setting{.readings = parser.value(readings).toInt(),
                                 .foods = parser.value(foods).toInt(),
                                 .runs = std::max(1, parser.value(runs).toInt())};
    const QStringList chosen = parser.positionalArguments();
    int failures = 0;
    for (const bench::Case& benchCase : bench::cases()) {
        if (!chosen.isEmpty() && !chosen.contains(benchCase.name))
            continue;
        try {
            const bench::Figures figures = benchCase.measure(setting);
            std::fprintf(stderr, "%s: %.2f %s against %.2f %s\n", benchCase.name, figures.measured,
                         figures.unit, figures.baseline, figures.unit);
            std::printf("%s %.2f %g\n", benchCase.name, figures.measured / figures.baseline, benchCase.limit);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", benchCase.name, error.what());
            ++failures;
        }
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
