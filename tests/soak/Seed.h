#pragma once

#include <QString>
#include <QStringList>

namespace soak {

/// What one seed came to.
struct SeedOutcome {
    /// What differed from what the patient was told; empty when the seed passed.
    QStringList faults;
    int confirmed = 0;
    /// Readings on the back end more than once after an answer lost once they were stored.
    int doubledAfterLostAnswers = 0;
    /// Readings whose last change was overwritten on the back end by an earlier one whose answer was lost,
    /// and which reached it late.
    int overwrittenAfterLostAnswers = 0;
    /// How each of those came about.
    QStringList doubles;
    int kills = 0;
    int outages = 0;
};

/// Plays the seed's days against a chaotic gateway, killing the patient's program at random moments, then
/// checks both databases and every confirmed reading. The patient's program is this one, run with
/// `--patient`.
SeedOutcome playSeed(quint32 seed, const QString& program);

} // namespace soak
