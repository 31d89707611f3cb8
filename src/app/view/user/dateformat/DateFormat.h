#pragma once

#include "app/view/user/UserSettingsView.h"

namespace app {

/// The order of day, month and year and the separator with which dates are shown.
class DateFormat : public app::UserSettingsView {
    Q_OBJECT
    QML_ELEMENT
    /// A User::DateFormatCode and a User::DateSeparatorCode.
    Q_PROPERTY(int dateformat MEMBER m_dateformat NOTIFY settingsChanged)
    Q_PROPERTY(int dateseparator MEMBER m_dateseparator NOTIFY settingsChanged)
    /// The 7th of March, as the working codes would show it.
    Q_PROPERTY(QString example READ example NOTIFY settingsChanged)
public:
    using UserSettingsView::UserSettingsView;

protected:
    void readFrom(const User& user) override;
    void writeTo(User& user) const override;
    void applySettings() override;

private:
    QString example() const;

    int m_dateformat = 0;
    int m_dateseparator = 0;
};

} // namespace app
