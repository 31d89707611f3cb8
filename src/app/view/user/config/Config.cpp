/*
 * Edits the unit, objectives, dose factors and clock form in a working copy. Changing the unit
 * also changes the values that depend on it, so these stay in step until save() stores them
 * together.
 */
#include "app/view/user/config/Config.h"

#include "app/model/Glucose.h"
#include "app/model/User.h"
#include "app/view/calculatorch/Dose.h"
#include "app/view/user/UserManager.h"
#include "mobileframework/view/Message.h"

namespace app {

void Config::changeUnit()
{
    m_unit = m_unit == 0 ? 1 : 0;
    // Objectives that the patient entered are not kept: switching the unit twice ends with the
    // defaults of the first unit.
    m_minobjective = m_unit == 0 ? Glucose::DEFAULT_MIN_MGDL : Glucose::DEFAULT_MIN_MMOLL;
    m_maxobjective = m_unit == 0 ? Glucose::DEFAULT_MAX_MGDL : Glucose::DEFAULT_MAX_MMOLL;
    // A factor kept as it was would make every correction 18 times too large, or too small. Switched back, it
    // is the one from before, which a second rounding would have moved.
    const double factor = m_factorChange && m_factorChange->second == m_correctionfactor
                              ? m_factorChange->first
                              : Dose::correctionFactorIn(m_unit == 0, m_correctionfactor);
    // Say 50 becomes 2.8: the pair is {50, 2.8}, and switching back finds 2.8 and restores 50. Had
    // the patient changed 2.8 to 3 meanwhile, the pair would not match and 3 would be converted.
    m_factorChange = {m_correctionfactor, factor};
    m_correctionfactor = factor;
    emit settingsChanged();
}

void Config::changeTimeSet()
{
    m_timeset = m_timeset == 0 ? 1 : 0;
    emit settingsChanged();
}

void Config::save()
{
    // Equal objectives pass. After a refusal the screen stays open with the working copy intact.
    if (m_minobjective > m_maxobjective)
        mobileframework::Message::showKey("userview.minobjectivergreaterthanmax");
    else
        UserSettingsView::save();
}

void Config::readFrom(const User& user)
{
    m_unit = user.unit();
    std::tie(m_minobjective, m_maxobjective) = UserManager::objectivesOf(user);
    m_choinsulinratio = user.choinsulinratio();
    m_correctionfactor = user.correctionfactor();
    // A pair from earlier editing could match the new factor by chance and bring back an outdated
    // one.
    m_factorChange.reset();
    m_timeset = user.timeset();
    m_doctoremail = user.doctoremail();
}

void Config::writeTo(User& user) const
{
    user.setUnit(m_unit);
    user.setMinobjective(m_minobjective);
    user.setMaxobjective(m_maxobjective);
    user.setChoinsulinratio(m_choinsulinratio);
    user.setCorrectionfactor(m_correctionfactor);
    user.setTimeset(m_timeset);
    user.setDoctoremail(m_doctoremail);
}

void Config::applySettings()
{
    UserManager::loadUser();
}

QStringList Config::unitNames()
{
    // The position is the unit's code, and changeUnit() relies on 0 being mg/dL.
    return {User::UNIT_MG_DL, User::UNIT_MMOL_L};
}

QStringList Config::timesetNames()
{
    return {User::TIMESET_12_H, User::TIMESET_24_H};
}

} // namespace app
