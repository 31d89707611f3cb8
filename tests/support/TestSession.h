#pragma once

#include "support/TestDevice.h"
#include "support/TestGateway.h"

#include <memory>

namespace testsupport {

/// A device whose remoting points at a gateway of its own, with the gateway's patient as session user. For
/// tests of the layers below the application.
struct TestSession {
    TestSession();
    /// With a gateway of another kind, such as one that misbehaves of its own accord.
    explicit TestSession(std::unique_ptr<TestGateway> ownGateway);

private:
    std::unique_ptr<TestGateway> m_gateway;

public:
    TestGateway& gateway;
    TestDevice device;
};

} // namespace testsupport
