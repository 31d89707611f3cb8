#pragma once

#include "bench/Measure.h"

#include <functional>
#include <vector>

namespace bench {

/// The sizes of a run.
struct Setting {
    int readings = 20'000;
    int foods = 5'000;
    /// How often each case and its baseline are measured, in turns.
    int runs = 7;
};

/// One line of the benchmark's table: its case, measured beside its baseline in the same run.
struct Case {
    const char* name;
    /// The ratio of the case to its baseline that it must not pass.
    double limit;
    std::function<Figures(const Setting&)> measure;
};

const std::vector<Case>& cases();

} // namespace bench
