#pragma once

#include <QString>
#include <QStringList>

namespace soak {

/// What one seed came to.
struct SeedOutcome {
    /// What differed from what the patient was told; empty when the seed passed.
    QStringList faults;
    /// Readings whose last confirmed save was a save, and those whose last one was their deletion.
    int confirmed = 0;
    int deleted = 0;
    /// What the protocol cannot prevent, each as "allowed WHAT (CAUSE): STORY": a copy of a reading on the
    /// back end stored by a call whose answer was lost (a double), and a change on the back end overwritten
    /// by an older one whose answer was lost and which reached it late (an overwrite).
    QStringList allowed;
    int kills = 0;
    int outages = 0;
    /// Whether the back end answered numbers as texts and spoilt downloads, as a PHP one may.
    bool speaksAsPhp = false;
};

/// Plays the seed's days against a chaotic gateway, killing the patient's program at random moments, then
/// checks both databases and every confirmed reading. The patient's program is this one, run with
/// `--patient`.
SeedOutcome playSeed(quint32 seed, const QString& program);

} // namespace soak
