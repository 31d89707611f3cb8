/*
 * Points the process-wide remoting and session state at a gateway that the object owns, so that a
 * test can make remote calls straight away as the sample patient.
 */
#include "support/TestSession.h"

#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "framework/datamanager/cloud/RemoteService.h"
#include "framework/datamanager/cloud/RemoteTypes.h"
#include "framework/security/SessionManager.h"
#include "platform/BuildSettings.h"

using namespace framework;

namespace testsupport {

TestSession::TestSession()
    : TestSession(std::make_unique<TestGateway>())
{
}

// Relies on the members' order in the class: the gateway must exist before the reference binds to
// it and the device reads its config path, and it is destroyed after the device.
TestSession::TestSession(std::unique_ptr<TestGateway> ownGateway)
    : m_gateway(std::move(ownGateway))
    , gateway(*m_gateway)
    , device({.configFile = gateway.configFile()})
{
    RemoteService::shared().destination = "amf";
    RemoteService::shared().endPoint = gateway.endPoint().toString();
    RemoteTypes::registerType(app::Glucose::staticType());

    const auto user = std::make_shared<app::User>();
    user->setId(TestGateway::PATIENT_ID);
    user->setUsername(TestGateway::USER_NAME);
    user->setPassword(TestGateway::PASSWORD);
    SessionManager::setUser(user);
    SessionManager::setXorKey(platform::BuildSettings::SCRAMBLING_KEY);
}

} // namespace testsupport
