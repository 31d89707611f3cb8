/*
 * Passes searches and quantities on to the manager, and keeps the selection itself. The selected
 * food and its mark change together in setSelection(), so one signal serves both. Each activation
 * of the host either renews the totals or closes it.
 */
#include "app/view/calculatorch/CalculatorCH.h"

#include "platform/Device.h"

namespace app {

CalculatorCH::CalculatorCH(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(&platform::Device::current(), &platform::Device::deactivate, &m_manager,
            &CalculatorCHManager::clearSearch);
    // The manager has new food objects by now; a quantity set on the old one would put it back
    // among the chosen foods.
    connect(&m_manager, &CalculatorCHManager::foodsReplaced, this, [this] { setSelection({}, false); });
}

void CalculatorCH::setView(MainView* view)
{
    // Otherwise a former host would still trigger onViewActiveChanged(), which looks at the new
    // m_view, possibly null.
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    if (m_view)
        connect(m_view, &MainView::activeChanged, this, &CalculatorCH::onViewActiveChanged);
    emit viewChanged();
}

void CalculatorCH::search(const QString& text)
{
    m_manager.search(text);
    setSelection(m_selectedFood, false);
}

void CalculatorCH::select(CalculatorFood* food)
{
    setSelection(std::static_pointer_cast<CalculatorFood>(food->shared_from_this()), true);
    // A chosen food that the current search hides has no row, so rowSelected is not emitted.
    if (const qsizetype row = m_manager.foods()->visible().indexOf(food->shared_from_this()); row >= 0)
        emit rowSelected(static_cast<int>(row));
}

void CalculatorCH::setQuantity(int quantity)
{
    if (m_selectedFood)
        m_manager.setQuantity(m_selectedFood, quantity);
}

void CalculatorCH::setSelection(CalculatorFoodPtr food, bool isMarked)
{
    // Swapped, so that the former food lives until the layout has let go of it.
    m_selectedFood.swap(food);
    m_isMarked = isMarked;
    emit selectionChanged();
}

void CalculatorCH::onViewActiveChanged()
{
    if (!m_view->isActive())
        return;
    // The settings may have been on top.
    if (CalculatorCHManager::haveAllRequirements())
        m_manager.calculateTotals();
    else
        m_view->close();
}

} // namespace app
