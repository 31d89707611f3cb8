#pragma once

#include "mobileframework/components/ValueField.h"

#include <QDate>

namespace mobileframework {

/// A calendar day in the patient's date pattern; a tap opens a DatePicker.
class DateInput : public mobileframework::ValueField {
    Q_OBJECT
    QML_NAMED_ELEMENT(DateInputBase)
    /// Invalid for none.
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY valueChanged)
    Q_PROPERTY(int preferredWidth READ preferredWidth CONSTANT)
public:
    using ValueField::ValueField;

    QDate date() const { return m_date; }
    void setDate(QDate date);
    static int preferredWidth() { return widthByDensity({78, 100, 143, 200, 286}); }

    void openPicker() override;

signals:
    /// After every setting of the date, also of the same.
    void valueChanged();
    /// After valueChanged(), and only for a date that the patient has picked.
    void dateChanged();

private:
    QDate m_date;
};

} // namespace mobileframework
