/*
 * Hands the home topics to QML and opens one by its index in that list, which must be within
 * range.
 */
#include "app/menu/phone/PhoneView.h"

namespace app {

QVariantList PhoneView::topics()
{
    return QVariant::fromValue(Topic::ofHome()).value<QVariantList>();
}

void PhoneView::open(int topic) const
{
    Topic::ofHome().at(topic).open(m_navigator);
}

} // namespace app
