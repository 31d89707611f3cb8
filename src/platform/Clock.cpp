/*
 * Gives the system's time unless a moment has been set, which then stays put until reset().
 */
#include "platform/Clock.h"

#include <optional>

namespace platform {
namespace {

// Empty while the clock follows the system.
std::optional<QDateTime> stoppedAt;

} // namespace

QDateTime Clock::now()
{
    return stoppedAt ? *stoppedAt : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::set(const QDateTime& moment)
{
    stoppedAt = moment;
}

void Clock::reset()
{
    stoppedAt.reset();
}

} // namespace platform
