#pragma once

#include "support/TestDevice.h"
#include "support/TestGateway.h"

namespace testsupport {

/// A device whose remoting points at a gateway of its own, with the gateway's patient as session user. For
/// tests of the layers below the application.
struct TestSession {
    TestSession();

    TestGateway gateway;
    TestDevice device;
};

} // namespace testsupport
