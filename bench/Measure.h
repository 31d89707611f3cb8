#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

/// Runs the work once and gives its time in milliseconds.
inline double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The medians of a case and of its baseline, in the case's unit.
struct Figures {
    double measured = 0;
    double baseline = 0;
    const char* unit = "ms";
};

/// Collects the times of a case and of its baseline, which are taken in turns so that a disturbance of
/// the machine falls on both.
struct Samples {
    std::vector<double> measured;
    std::vector<double> baseline;

    Figures figures(const char* unit = "ms") const { return {median(measured), median(baseline), unit}; }
};

} // namespace bench
