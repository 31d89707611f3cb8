/*
 * Hands the panel's injection manager to the meal manager as the step completes.
 */
#include "app/view/meal/Step3.h"

namespace app {

Step3::Step3(QQuickItem* parent)
    : Step(3, "meal/insulineStep", parent)
{
}

bool Step3::complete()
{
    mealManager()->setInjectionManager(m_panel->injectionManager());
    return true;
}

} // namespace app
