#pragma once

#include "app/view/insulin/InjectionManager.h"

namespace app {

/// The rapid-acting site moves on at every use.
class RapidInsulinManager : public InjectionManager {
public:
    using InjectionManager::InjectionManager;

    /// Moves the site on by one and saves it; a new row starts at site 1.
    void loadInjection() override;
    InjectionSite site() const override
    {
        return {InjectionSite::Insulin::Rapid, injection()->rapidinsuline()};
    }

protected:
    void setSite(int number) override { injection()->setRapidinsuline(number); }
    void keepOtherInsulin(const Injection& stored) override;
};

} // namespace app
