#pragma once

#include "app/view/insulin/InjectionManager.h"

namespace app {

/// The long-acting site moves on with the calendar.
class LongInsulinManager : public InjectionManager {
public:
    using InjectionManager::InjectionManager;

    /// Moves the site on by one for each day since the stored one. Without a day it starts today at site 1.
    void loadInjection() override;
    InjectionSite site() const override
    {
        return {InjectionSite::Insulin::Long, injection()->longinsuline()};
    }

protected:
    void setSite(int number) override { injection()->setLonginsuline(number); }
    void keepOtherInsulin(const Injection& stored) override;
};

} // namespace app
