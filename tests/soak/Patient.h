#pragma once

#include <QString>

namespace soak {

/// What a run of the patient's program is told by the soak.
struct PatientRun {
    quint32 seed = 0;
    /// The run's number within the seed: its readings fall on days of their own.
    int run = 0;
    /// Actions to play before the program ends of itself, should it not be killed first.
    int actions = 0;
    QString dataFolder;
    QString configFile;
    /// Plays nothing: uploads what is pending once, and lists the readings.
    bool isFinal = false;
    /// The patient counts in mmol/l.
    bool isInMmol = false;
    /// Of each call, in seconds; 0 keeps the application's.
    int requestTimeout = 0;
};

/// The patient's program: the real application on a simulated device, played through its managers. It tells
/// the soak on standard output what it is about to save and what each save came to, one line each:
///
///     ready
///     attempt N DATE TIME {values}     a save of the reading that has this date and time
///     confirmed N                      the application said that attempt N was stored
///     failed N                         it said that it was not
///     move N DATE TIME                 attempt N moves the reading of this date and time
///     backup N, held N DATE TIME {values}, backing up N
///                                      a backup, each reading that it is to hold, and its start
///     restore N, held N DATE TIME {values}, restoring N
///                                      a restore, each reading of the backup, and its start
///     restored N DATE TIME {values}    each reading on the device after restore N
///     synchronisation                  a full synchronisation starts
///     put N                            the meter holds the record of attempt N
///     taken                            a meter read ended with a new reading
///     reading DATE TIME STATE {values} in a final run, each row of the device
///     database PATH, backup PATH       in a final run, the device's database and its backup
///     pending COUNT                    in a final run, rows still to upload after one clean upload
///     end
int runPatient(const PatientRun& run);

} // namespace soak
