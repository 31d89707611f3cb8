#pragma once

#include "app/view/user/UserSettingsView.h"

namespace app {

/// The patient's meter, among the paired devices, and whether it is read in the background.
///
/// The automatic reader rests while the screen is shown. However the screen is left, the reader then runs
/// exactly when the stored settings ask for it.
class Bluetooth : public app::UserSettingsView {
    Q_OBJECT
    QML_ELEMENT
    /// User::BLUETOOTH_MODE_AUTOMATIC or User::BLUETOOTH_MODE_MANUAL.
    Q_PROPERTY(int bluetoothmode READ bluetoothmode NOTIFY settingsChanged)
    Q_PROPERTY(QString glucosemeter MEMBER m_glucosemeter NOTIFY settingsChanged)
    /// The meter's name as shown: a word for none.
    Q_PROPERTY(QString meterName READ meterName NOTIFY settingsChanged)
    /// Their Bluetooth names, as the phone had them when the screen opened.
    Q_PROPERTY(QStringList pairedDevices MEMBER m_pairedDevices NOTIFY settingsChanged)
public:
    using UserSettingsView::UserSettingsView;

    Q_INVOKABLE void changeMode();

protected:
    void viewActivate() override;
    void viewDeactivate() override;
    void readFrom(const User& user) override;
    void writeTo(User& user) const override;

private:
    int bluetoothmode() const { return m_bluetoothmode; }
    QString meterName() const;
    /// Whether the phone offers a meter to choose; it leaves when not.
    bool findDevices();

    int m_bluetoothmode = 0;
    QString m_glucosemeter = " ";
    QStringList m_pairedDevices;
    bool m_devicesFound = false;
};

} // namespace app
