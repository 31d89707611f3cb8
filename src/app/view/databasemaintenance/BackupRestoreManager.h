#pragma once

namespace app {

/// The one backup of the local database, at Documents::backupFile(). Each operation is done within the call,
/// shows its outcome, and gives true when it succeeded.
class BackupRestoreManager {
public:
    /// The earlier backup is replaced only by a complete and sound one.
    static bool backup();

    /// Makes the backup the local database, closes the screens that hold records of the old one, and reads
    /// the user and the reference data anew. The patient stays signed in.
    ///
    /// Nothing changes when the backup is missing, damaged, another program's or another patient's, while
    /// a full synchronisation runs, or while readings wait to be sent, which the backup would take away.
    static bool restore();
};

} // namespace app
