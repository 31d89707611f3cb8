#pragma once

namespace app {

/// Imports readings from the database of another meter program, at Documents::meterFile().
class ReadMeterManager {
public:
    /// Stores those of days after the latest stored one as pending readings, all or none, and shows the
    /// outcome. Gives their number. The source is only read.
    static int read();
};

} // namespace app
