#pragma once

#include "framework/datamanager/model/IUser.h"
#include "sqlite/MobileEntity.h"

namespace app {

/// The patient: account and personal settings. Its table has one row.
class User : public sqlite::MobileEntity, public framework::IUser {
    Q_OBJECT
    ENTITY_TYPE(User)
    /// The back end's id; 0 until the first login on the device.
    ENTITY_FIELD(qint64, id, Id)
    ENTITY_FIELD(qint64, admin, Admin)
    ENTITY_FIELD(QString, username, Username)
    /// Null when the stored one cannot be opened on this device.
    ENTITY_FIELD(QString, password, Password)
    ENTITY_FIELD(QString, name, Name)
    ENTITY_FIELD(QString, email, Email)
    /// 0 is mg/dl, anything else mmol/l.
    ENTITY_FIELD(qint64, unit, Unit)
    ENTITY_FIELD(qint64, usetimeofday, Usetimeofday, 1)
    /// 0 is the 12-hour clock, anything else the 24-hour one.
    ENTITY_FIELD(qint64, timeset, Timeset, 1)
    ENTITY_FIELD(QString, doctoremail, Doctoremail)
    /// Not set while both are 0.
    ENTITY_FIELD(double, minobjective, Minobjective)
    ENTITY_FIELD(double, maxobjective, Maxobjective)
    ENTITY_FIELD(double, correctionfactor, Correctionfactor)
    /// Grams of carbohydrate for one unit of insulin; 0 is not set.
    ENTITY_FIELD(qint64, choinsulinratio, Choinsulinratio)
    ENTITY_FIELD(qint64, bluetoothmode, Bluetoothmode)
    /// The name of the chosen meter.
    ENTITY_FIELD(QString, glucosemeter, Glucosemeter)
    ENTITY_FIELD(qint64, dateformat, Dateformat)
    ENTITY_FIELD(qint64, dateseparator, Dateseparator)
    ENTITY_FIELD(qint64, usekeyboard, Usekeyboard)
    /// The date markers: the back end's date of what was last downloaded.
    ENTITY_FIELD(QString, lastprescriptiondate, Lastprescriptiondate)
    ENTITY_FIELD(QString, lastalertdate, Lastalertdate)
    ENTITY_FIELD(QString, lastfooddate, Lastfooddate)
    Q_CLASSINFO("Protected", "password")
    Q_CLASSINFO("NewField", "bluetoothmode")
    Q_CLASSINFO("NewField", "usekeyboard")
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY changed STORED false)
    Q_PROPERTY(QString dateSeparator READ dateSeparator WRITE setDateSeparator NOTIFY changed STORED false)
public:
    /// The back end's answer when it is available.
    static constexpr char SERVER_AVAILABLE[] = "true";
    static constexpr char UNIT_MG_DL[] = "mg/dl";
    static constexpr char UNIT_MMOL_L[] = "mmol/l";
    static constexpr char TIMESET_12_H[] = "12 H";
    static constexpr char TIMESET_24_H[] = "24 H";

    enum BluetoothMode { BLUETOOTH_MODE_AUTOMATIC, BLUETOOTH_MODE_MANUAL };
    enum DateFormatCode {
        DATE_FORMAT_DDMMYYYY = 1,
        DATE_FORMAT_MMDDYYYY,
        DATE_FORMAT_DMYYYY,
        DATE_FORMAT_MDYYYY,
        DATE_FORMAT_YYYYMMDD,
        DATE_FORMAT_YYYYMD,
    };
    enum DateSeparatorCode { DATE_SEPARATOR_HYPHEN = 1, DATE_SEPARATOR_SLASH, DATE_SEPARATOR_DOT };

    /// The session user; never null once the database is open. Ask each time: every load replaces it.
    static std::shared_ptr<User> current();

    qint64 getID() const override { return id(); }
    QString getUserName() const override { return username(); }
    QString getPassword() const override { return password(); }

    bool useMGDLUnit() const { return unit() == 0; }
    QString getUnitDescription() const { return useMGDLUnit() ? UNIT_MG_DL : UNIT_MMOL_L; }
    bool use12HTimeSet() const { return timeset() == 0; }
    /// Whether readings are typed, and never read from a meter.
    bool useKeyboard() const { return usekeyboard() == 1; }
    bool useBluetoothManual() const { return bluetoothmode() == BLUETOOTH_MODE_MANUAL; }

    /// The pattern of DateFormatter that the code stands for. An unknown code reads as null, and an unknown
    /// pattern is stored as 0.
    QString dateFormat() const;
    void setDateFormat(const QString& pattern);
    QString dateSeparator() const { return getDateSeparator(dateseparator()); }
    void setDateSeparator(const QString& separator);
    static QString getDateSeparator(int code);
};

} // namespace app
