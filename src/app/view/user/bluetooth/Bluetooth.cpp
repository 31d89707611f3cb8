/*
 * Edits the choice of a paired meter and its reading mode in a working copy, which
 * UserSettingsView stores. The automatic reader is put to rest before anything else on activation,
 * and started again on deactivation.
 */
#include "app/view/user/bluetooth/Bluetooth.h"

#include "app/model/User.h"
#include "app/view/bluetooth/BluetoothManager.h"
#include "app/view/bluetooth/GlucoseAutoReaderManager.h"
#include "framework/utils/Strings.h"
#include "mobileframework/view/Message.h"

namespace app {

void Bluetooth::changeMode()
{
    // A mode other than automatic, whatever its value, becomes automatic.
    m_bluetoothmode = m_bluetoothmode == User::BLUETOOTH_MODE_AUTOMATIC ? User::BLUETOOTH_MODE_MANUAL
                                                                        : User::BLUETOOTH_MODE_AUTOMATIC;
    emit settingsChanged();
}

void Bluetooth::viewActivate()
{
    // Its reads would come between the patient and the choice of a meter.
    GlucoseAutoReaderManager::restWhileShown(*this);
    // The search is repeated at each activation until it succeeds once. After that the list of
    // devices stays, and only the settings are read again.
    if (!m_devicesFound && !findDevices()) {
        close();
        // Returns before the base class fills the working copy, as there is nothing to choose
        // from.
        return;
    }
    UserSettingsView::viewActivate();
}

void Bluetooth::viewDeactivate()
{
    UserSettingsView::viewDeactivate();
    // Saved, cancelled, or left by the back key alike: the stored settings decide.
    GlucoseAutoReaderManager::start();
}

bool Bluetooth::findDevices()
{
    // Without Bluetooth support the screen closes with no message from here, unlike the case of no
    // paired device.
    if (!BluetoothManager::isSupported())
        return false;
    BluetoothManager::enable();
    m_pairedDevices = BluetoothManager::getPairedDevices();
    if (m_pairedDevices.isEmpty()) {
        mobileframework::Message::showKey("userview.bluetooth.nopaireddevice");
        return false;
    }
    m_devicesFound = true;
    return true;
}

QString Bluetooth::meterName() const
{
    return framework::Strings::isEmpty(m_glucosemeter) ? qtTrId("listpicker.none") : m_glucosemeter;
}

void Bluetooth::readFrom(const User& user)
{
    m_bluetoothmode = user.bluetoothmode();
    m_glucosemeter = user.glucosemeter();
}

void Bluetooth::writeTo(User& user) const
{
    user.setBluetoothmode(m_bluetoothmode);
    user.setGlucosemeter(m_glucosemeter);
}

} // namespace app
