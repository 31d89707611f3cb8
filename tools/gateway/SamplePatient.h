#pragma once

namespace gateway {

class Database;

/// A made-up patient to try the application with. All but the readings stands in data/sample/.
class SamplePatient {
public:
    static constexpr int ID = 7;
    static constexpr char USER_NAME[] = "patient";
    static constexpr char PASSWORD[] = "secret";

    /// Adds the account and its data, dated back from now. Does nothing to a database that has had them.
    static void load(Database& database);
};

} // namespace gateway
