/*
 * Builds the fixed lists of menu topics and turns a chosen one into an action. Each call makes its
 * list anew, so a caller can identify a topic by its position. A topic with a view class opens a
 * screen, and the one without starts an SOS.
 */
#include "app/menu/Topic.h"

#include "app/view/analysis/AnalysisView.h"
#include "app/view/calculatorch/CalculatorCHView.h"
#include "app/view/databasemaintenance/DatabaseMaintenanceView.h"
#include "app/view/email/EMailView.h"
#include "app/view/glucose/GlucoseView.h"
#include "app/view/insulin/InsulinView.h"
#include "app/view/meal/MealView.h"
#include "app/view/panicbutton/PanicButtonManager.h"
#include "app/view/prescription/PrescriptionView.h"
#include "app/view/user/UserView.h"
#include "mobileframework/container/ViewNavigator.h"

using mobileframework::ViewClass;

namespace app {

QList<Topic> Topic::all()
{
    return ofHome() + ofOptionsMenu();
}

// The order matters to PhoneView::open(), which takes a position in this list: 1 is the panic
// button.
QList<Topic> Topic::ofHome()
{
    return {
        {"glucose", "menu.glucose", ViewClass::of<GlucoseView>()},
        {"panicButton", "menu.panicbutton", {}},
        {"prescription", "menu.prescription", ViewClass::of<PrescriptionView>()},
        {"insulin", "menu.insulin", ViewClass::of<InsulinView>()},
    };
}

QList<Topic> Topic::ofOptionsMenu()
{
    // The last entry names its view by text instead of by type, so the compiler does not notice
    // when that name no longer fits.
    return {
        {"analysis", "menu.analysis", ViewClass::of<AnalysisView>()},
        {"databaseMaintenance", "menu.databasemaintenance", ViewClass::of<DatabaseMaintenanceView>()},
        {"meal", "menu.meal", ViewClass::of<MealView>()},
        {"calc", "menu.calculator", ViewClass::of<CalculatorCHView>()},
        {"mail", "menu.mail", ViewClass::of<EMailView>()},
        {"settings", "menu.settings", ViewClass::of<UserView>()},
        {"about", "menu.about", ViewClass("AboutView")},
    };
}

QString Topic::title() const
{
    // Looked up at each call, so the title follows the translation installed at that moment.
    return qtTrId(titleKey.toUtf8());
}

void Topic::open(mobileframework::ViewNavigator* navigator) const
{
    // The empty view class alone selects the SOS, so another entry without a view would raise one
    // too.
    if (view)
        navigator->pushView(view);
    else
        PanicButtonManager::getInstance()->newSOS();
}

} // namespace app
