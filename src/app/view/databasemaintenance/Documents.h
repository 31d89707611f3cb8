#pragma once

#include <QString>

namespace app {

/// Where the files lie that the patient and other programs can reach.
class Documents {
public:
    static QString exportFile();
    static QString backupFile();
    /// The database of another meter program.
    static QString meterFile();

    /// Creates the folder of a file that is about to be written. Should that fail, so does the write.
    static void makeFolderOf(const QString& file);
};

} // namespace app
