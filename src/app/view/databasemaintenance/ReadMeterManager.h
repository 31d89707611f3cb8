#pragma once

namespace app {

/// Imports readings from the database of another meter program, at Documents::meterFile().
class ReadMeterManager {
public:
    /// Stores those of days after the latest stored one as pending readings, all or none, and shows the
    /// outcome, with the number of tests left out: those of no readable day, and those whose value is no
    /// number (a decimal comma is read as a mark) or is beyond what a meter shows in the patient's unit.
    /// Gives the number of readings. The source is only read.
    static int read();
};

} // namespace app
