/*
 * Lists the analyses that the menu offers, each with a picture, two text keys and the class of its
 * screen. A further analysis needs an entry here and the include of its view.
 */
#include "app/view/analysis/AnalysisView.h"

#include "app/view/analysis/type/glucoserate/AnalysisGlucoseRateView.h"
#include "app/view/analysis/type/haemoglobin/AnalysisHaemoglobinView.h"
#include "app/view/analysis/type/objective/AnalysisObjectiveView.h"

using mobileframework::ViewClass;

namespace app {
namespace {

QList<ViewItem> analyses()
{
    return {
        {"chart/fields", "analysisview.type.haemoglobin", "analysisview.type.haemoglobin.text",
         ViewClass::of<AnalysisHaemoglobinView>()},
        {"chart/chartLine", "analysisview.type.glucoserate", "analysisview.type.glucoserate.text",
         ViewClass::of<AnalysisGlucoseRateView>()},
        {"chart/chartPie", "analysisview.type.objectives", "analysisview.type.objectives.text",
         ViewClass::of<AnalysisObjectiveView>()},
    };
}

} // namespace

// The list is an argument of the base's constructor, so it comes from a free function that needs
// nothing of this object.
AnalysisView::AnalysisView(QQuickItem* parent)
    : IconMenuView(analyses(), parent)
{
}

} // namespace app
