/*
 * Supplies the settings menu as a fixed table of entries, which the constructor hands to
 * IconMenuView.
 */
#include "app/view/user/UserView.h"

#include "app/view/user/bluetooth/Bluetooth.h"
#include "app/view/user/config/Config.h"
#include "app/view/user/dateformat/DateFormat.h"
#include "app/view/user/food/FoodView.h"
#include "app/view/user/glucoserate/GlucoseRateView.h"
#include "app/view/user/insulinerate/InsulineRateView.h"
#include "app/view/user/language/Language.h"
#include "app/view/user/services/Services.h"

using mobileframework::ViewClass;

namespace app {
namespace {

// Each row ties three strings to the class of one settings screen. The third string is the second
// with ".text" added, as in "userview.foods" and "userview.foods.text". A further screen needs a
// row here and the include of its header.
QList<ViewItem> entries()
{
    return {
        {"settings/config", "userview.config", "userview.config.text", ViewClass::of<Config>()},
        {"settings/glucoseRatesTable", "userview.glucoserates", "userview.glucoserates.text",
         ViewClass::of<GlucoseRateView>()},
        {"settings/insulineRatesTable", "userview.insulinerates", "userview.insulinerates.text",
         ViewClass::of<InsulineRateView>()},
        {"settings/foodTable", "userview.foods", "userview.foods.text", ViewClass::of<FoodView>()},
        {"settings/dateFormat", "userview.dateformat", "userview.dateformat.text",
         ViewClass::of<DateFormat>()},
        {"settings/languages", "userview.language", "userview.language.text", ViewClass::of<Language>()},
        {"settings/services", "userview.services", "userview.services.text", ViewClass::of<Services>()},
        {"settings/bluetooth", "userview.bluetooth", "userview.bluetooth.text", ViewClass::of<Bluetooth>()},
    };
}

} // namespace

// The entries are built before any part of the view exists. A free function can be called at that
// point, whereas a non-static member function could not be relied on.
UserView::UserView(QQuickItem* parent)
    : IconMenuView(entries(), parent)
{
}

} // namespace app
