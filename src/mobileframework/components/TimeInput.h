#pragma once

#include "mobileframework/components/ValueField.h"

#include <QTime>

namespace mobileframework {

/// A time of day; a tap opens a TimePicker.
class TimeInput : public mobileframework::ValueField {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimeInputBase)
    /// Invalid for none.
    Q_PROPERTY(QTime time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(bool showSeconds MEMBER m_showSeconds WRITE setShowSeconds NOTIFY formChanged)
    Q_PROPERTY(bool use12HTimeSet READ use12HTimeSet WRITE setUse12HTimeSet NOTIFY formChanged)
    Q_PROPERTY(int preferredWidth READ preferredWidth NOTIFY formChanged)
public:
    using ValueField::ValueField;

    QTime time() const { return m_time; }
    void setTime(QTime time);
    void setShowSeconds(bool showSeconds);
    bool use12HTimeSet() const { return m_use12HTimeSet; }
    void setUse12HTimeSet(bool use12HTimeSet);
    int preferredWidth() const;

    void openPicker() override;

signals:
    /// After every setting of the time or of use12HTimeSet, by a pick or by code, also to the same.
    void timeChanged();
    void formChanged();

private:
    void showTime();

    QTime m_time;
    bool m_showSeconds = false;
    bool m_use12HTimeSet = false;
};

} // namespace mobileframework
