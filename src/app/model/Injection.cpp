/*
 * Presents the stored ISO text of the last long-acting injection's day as a QDate, converting at
 * each access.
 */
#include "app/model/Injection.h"

#include "framework/utils/Dates.h"

namespace app {

QDate Injection::longInsulineDateAS() const
{
    return framework::Dates::toDate(longinsulinedate());
}

void Injection::setLongInsulineDateAS(QDate date)
{
    setLonginsulinedate(framework::Dates::toDateISO(date));
}

} // namespace app
