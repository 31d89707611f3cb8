/*
 * Holds a range of positions and turns a position into label text, through a script function if
 * one is callable.
 */
#include "mobileframework/components/charts/LinearAxis.h"

#include <QJSEngine>

namespace mobileframework {
void LinearAxis::setRange(double minimum, double maximum)
{
    // An unchanged range emits nothing, so writing back the same bounds cannot set off another
    // round of updates.
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    emit changed();
}

void LinearAxis::setLabelFunction(const QJSValue& function)
{
    m_labelFunction = function;
    emit changed();
}

QString LinearAxis::labelOf(int position, int previous)
{
    if (!m_labelFunction.isCallable())
        return QString::number(position);
    const QJSValue label = m_labelFunction.call({position, previous, qjsEngine(this)->toScriptValue(this)});
    // Without this test a script that returns nothing would give the text "undefined".
    return label.isNull() || label.isUndefined() ? QString() : label.toString();
}

} // namespace mobileframework
