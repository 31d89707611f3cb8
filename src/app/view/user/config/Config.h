#pragma once

#include "app/view/user/UserSettingsView.h"

#include <optional>

namespace app {

/// The patient's glucose unit and objective, dose factors, clock form and doctor's address.
class Config : public app::UserSettingsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int unit READ unit NOTIFY settingsChanged)
    Q_PROPERTY(double minobjective MEMBER m_minobjective NOTIFY settingsChanged)
    Q_PROPERTY(double maxobjective MEMBER m_maxobjective NOTIFY settingsChanged)
    Q_PROPERTY(int choinsulinratio MEMBER m_choinsulinratio NOTIFY settingsChanged)
    Q_PROPERTY(double correctionfactor MEMBER m_correctionfactor NOTIFY settingsChanged)
    Q_PROPERTY(int timeset READ timeset NOTIFY settingsChanged)
    Q_PROPERTY(QString doctoremail MEMBER m_doctoremail NOTIFY settingsChanged)
    /// The names of the codes 0 and 1.
    Q_PROPERTY(QStringList unitNames READ unitNames CONSTANT)
    Q_PROPERTY(QStringList timesetNames READ timesetNames CONSTANT)
public:
    using UserSettingsView::UserSettingsView;

    /// The objectives become the defaults of the other unit, and the correction factor is converted into it.
    Q_INVOKABLE void changeUnit();
    Q_INVOKABLE void changeTimeSet();

    /// Refuses a minimum objective above the maximum.
    void save() override;

protected:
    void readFrom(const User& user) override;
    void writeTo(User& user) const override;
    void applySettings() override;

private:
    int unit() const { return m_unit; }
    int timeset() const { return m_timeset; }
    static QStringList unitNames();
    static QStringList timesetNames();

    int m_unit = 0;
    double m_minobjective = 0;
    double m_maxobjective = 0;
    int m_choinsulinratio = 0;
    double m_correctionfactor = 0;
    int m_timeset = 0;
    QString m_doctoremail;
    /// The correction factor before and after the last unit change.
    std::optional<std::pair<double, double>> m_factorChange;
};

} // namespace app
