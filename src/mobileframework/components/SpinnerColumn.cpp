/*
 * Keeps the chosen row and the number of hidden labels apart, so that shortening a wheel loses
 * neither; only spinTo() also emits spun().
 */
#include "mobileframework/components/SpinnerColumn.h"

#include <QFontMetrics>

namespace mobileframework {
int SpinnerColumn::count() const
{
    return static_cast<int>(labels.size()) - m_hiddenCount;
}

void SpinnerColumn::setCount(int count)
{
    if (count == this->count())
        return;
    // With 31 labels, a count of 28 hides 3. A chosen row 30 then reads as 27, and as 30 again
    // once the count is back at 31.
    m_hiddenCount = static_cast<int>(labels.size()) - count;
    emit changed();
}

void SpinnerColumn::setSelectedIndex(int index)
{
    if (std::exchange(m_chosenIndex, index) != index)
        emit changed();
}

void SpinnerColumn::spinTo(int index)
{
    setSelectedIndex(index);
    emit spun();
}

int SpinnerColumn::widthIn(const QFont& font) const
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& label : labels)
        widest = qMax(widest, metrics.horizontalAdvance(label));
    return widest;
}

} // namespace mobileframework
