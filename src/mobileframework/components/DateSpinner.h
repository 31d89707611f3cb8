#pragma once

#include "mobileframework/components/SpinnerColumn.h"
#include "mobileframework/container/Slot.h"

#include <QDateTime>

namespace mobileframework {

/// Wheels for a calendar day, in the order of the patient's date pattern, or for a time of day. Given no
/// value, it starts at now. The wheels are named "day", "month", "year", "hour", "minute" and "meridiem".
class DateSpinner : public mobileframework::Slot {
    Q_OBJECT
    QML_NAMED_ELEMENT(DateSpinnerBase)
    Q_PROPERTY(DisplayMode displayMode MEMBER m_displayMode WRITE setDisplayMode NOTIFY columnsChanged)
    Q_PROPERTY(bool use12HTimeSet MEMBER m_use12HTimeSet WRITE setUse12HTimeSet NOTIFY columnsChanged)
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    Q_PROPERTY(QTime selectedTime READ selectedTime WRITE setSelectedTime NOTIFY selectionChanged)
    /// Of SpinnerColumn, from left to right.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
public:
    enum DisplayMode { DateMode, TimeMode };
    Q_ENUM(DisplayMode)

    /// The language of the month names in the spinners made from now on; "en_US" at first.
    static QString dateLocale();
    static void setDateLocale(const QString& code);

    explicit DateSpinner(QQuickItem* parent = nullptr);

    void setDisplayMode(DisplayMode mode);
    void setUse12HTimeSet(bool use12HTimeSet);
    /// The locale whose order of columns and form of hours it follows: "en_US", "pt_BR" or "hu_HU".
    QString locale() const;

    QDate selectedDate() const { return m_date; }
    void setSelectedDate(QDate date);
    /// There is no wheel for the seconds: they stay as given.
    QTime selectedTime() const { return m_time; }
    void setSelectedTime(QTime time);

signals:
    void columnsChanged();
    void selectionChanged();

protected:
    void componentComplete() override;

private:
    QVariantList columns() const;
    void buildColumns();
    void addDateColumns();
    void addTimeColumns();
    SpinnerColumn* addColumn(const QString& name, const QString& title, const QStringList& labels, int index);
    SpinnerColumn* column(const QString& name) const;
    void readColumns();

    DisplayMode m_displayMode = DateMode;
    bool m_use12HTimeSet = false;
    QDate m_date;
    QTime m_time;
    int m_firstYear = 0;
    QList<SpinnerColumn*> m_columns;
};

} // namespace mobileframework
