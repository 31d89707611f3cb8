#include "app/view/user/band/BandEditView.h"

#include "app/framework/MobileManager.h"
#include "app/model/Band.h"
#include "app/model/User.h"
#include "mobileframework/view/Message.h"

namespace app {

BandEditView::BandEditView(const Kind& kind, QQuickItem* parent)
    : EditableView(parent)
    , m_kind(kind)
{
}

void BandEditView::componentComplete()
{
    EditableView::componentComplete();
    const auto band = std::static_pointer_cast<Band>(entity());
    m_min = band->min();
    m_max = band->max();
    m_outcome = band->property(m_kind.outcomeField).toDouble();
    emit valuesChanged();
}

void BandEditView::save()
{
    if (m_min >= m_max) {
        mobileframework::Message::showKey(m_min == m_max ? m_kind.minEqualToMaxKey
                                                         : m_kind.minGreaterThanMaxKey);
        return;
    }
    followList();
    const auto band = std::static_pointer_cast<Band>(entity());
    band->setMin(m_min);
    band->setMax(m_max);
    band->setProperty(m_kind.outcomeField, m_outcome);
    EditableView::save();
}

/// The list may have been read anew since the screen opened. The save must then go to the record that stands
/// for the band now, or to a new one if the band has gone; else the list would keep the old values.
void BandEditView::followList()
{
    const sqlite::MobileEntityPtr band = entity();
    const framework::EntityListPtr list = manager()->entities();
    if (!list || band->isAdded() || list->contains(band))
        return;

    const auto bands = list->as<sqlite::MobileEntity>();
    const auto listed = std::ranges::find(bands, band->rowid(), &sqlite::MobileEntity::rowid);
    EditData data{manager()};
    if (listed != bands.end()) {
        data.entity = *listed;
    } else {
        data.entity = std::static_pointer_cast<sqlite::MobileEntity>(band->type().create());
        data.entity->markAsAdded();
    }
    setData(QVariant::fromValue(data));
}

bool BandEditView::useMGDLUnit()
{
    return User::current()->useMGDLUnit();
}

QString BandEditView::unitDescription()
{
    return User::current()->getUnitDescription();
}

} // namespace app
