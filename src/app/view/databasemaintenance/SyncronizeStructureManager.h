#pragma once

namespace sqlite {
class Connection;
}

namespace app {

/// Creates the tables of the local database, and brings older ones up to the records of this build.
class SyncronizeStructureManager {
public:
    /// Does nothing unless forced, the configured "databaseversion" is above the stored one, or a table is
    /// missing. A table that fails shows its error, and is tried again at the next start. Throws SQLError for
    /// anything else.
    static void syncronize(bool force = false);
    /// Whether a database is one of this application, of this build or an older one: it has some of the
    /// tables, each defined as syncronize() defines it, less the columns that it would add, with no index but
    /// those that it makes, and no trigger or view. Throws SQLError.
    static bool recognises(sqlite::Connection& database);
};

} // namespace app
