#pragma once

#include "framework/datamanager/model/Entity.h"

namespace testsupport {
class TestGateway;
}

namespace bench {

/// Readings of a patient who measures five or six times a day, spread over the ten years up to today,
/// newest first. They are new records, marked added.
framework::Entities makeReadings(int count);
/// Readings as the back end has accepted them: each with its key, from 1 on, and nothing pending.
framework::Entities makeUploadedReadings(int count);
/// Foods of a table in which half of the names begin with a P, as in a Portuguese one.
framework::Entities makeFoods(int count);

/// Gives the gateway's patient that many readings, in place of those that they had.
void putReadingsOnGateway(testsupport::TestGateway& gateway, int count);

} // namespace bench
