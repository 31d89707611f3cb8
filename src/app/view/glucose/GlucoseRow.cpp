/*
 * Builds the texts and the colour with which one reading is shown in a list. The texts are worked
 * out at each read of their property, while the colour is stored and renewed by setColor(). A
 * change of the reading or the language emits changed, which also leads to setColor(); a change of
 * the bands goes to setColor() directly, as it leaves the texts as they were.
 */
#include "app/view/glucose/GlucoseRow.h"

#include "app/framework/LocaleManager.h"
#include "app/model/User.h"
#include "app/view/user/glucoserate/GlucoseRateManager.h"
#include "framework/formatter/DateFormatter.h"
#include "framework/formatter/TimeFormatter.h"
#include "framework/locale/ResourceManager.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Strings.h"
#include "mobileframework/components/ColorListPicker.h"

using namespace framework;

namespace app {

GlucoseRow::GlucoseRow(QObject* parent)
    : QObject(parent)
{
    connect(GlucoseRateManager::getInstance(), &IDataManager::entitiesChanged, this, &GlucoseRow::setColor);
    connect(this, &GlucoseRow::changed, this, &GlucoseRow::setColor);
    connect(&LocaleManager::getResource(), &ResourceManager::change, this, &GlucoseRow::changed);
}

void GlucoseRow::setReading(QObject* reading)
{
    // Without this the former reading would go on refreshing the row, and setting the same one
    // twice would connect it twice.
    if (m_reading)
        m_reading->disconnect(this);
    // An object of another type becomes null here, and the row then shows empty texts and no
    // colour.
    m_reading = qobject_cast<Glucose*>(reading);
    if (m_reading)
        connect(m_reading, &Entity::changed, this, &GlucoseRow::changed);
    emit changed();
}

QString GlucoseRow::timeText(QTime time)
{
    // Static, because the editor words its question about a later time with the same text.
    return User::current()->use12HTimeSet() ? TimeFormatter::format12H(time) : TimeFormatter::format(time);
}

QString GlucoseRow::labelFunctionHeader() const
{
    if (!m_reading)
        return {};
    QString moment = DateFormatter::format(m_reading->date());
    // A reading without a usable time shows its date alone, with no separator left hanging.
    if (const QTime time = m_reading->timeAS(); time.isValid() && !Strings::isEmpty(m_reading->time())) {
        moment += " / " + timeText(time);
    }
    return moment + '\r'
           + qtTrId(m_reading->isPostPrandial() ? "glucoseview.list.itemrenderer.postprandial"
                                                : "glucoseview.list.itemrenderer.beforeprandial");
}

QString GlucoseRow::messageFunctionFooter() const
{
    if (!m_reading)
        return {};
    QStringList parts;
    const auto add = [&parts](const char* key, const QString& text) { parts += qtTrId(key) + ": " + text; };
    // Zero amounts and empty notes add no part, so 45 of carbohydrates without insulin or notes
    // gives a single line with no break after it.
    if (m_reading->carbohydrates() > 0)
        add("glucoseview.list.itemrenderer.carbohydrates",
            Numbers::toDecimalText(m_reading->carbohydrates()));
    if (m_reading->insulineunits() > 0)
        add("glucoseview.list.itemrenderer.insulineunits",
            Numbers::toDecimalText(m_reading->insulineunits()));
    if (!Strings::isEmpty(m_reading->notes()))
        add("glucoseview.list.itemrenderer.notes", m_reading->notes());
    return parts.join('\r');
}

QString GlucoseRow::getValueText() const
{
    return m_reading
               ? Numbers::toDecimalText(m_reading->value()) + ' ' + User::current()->getUnitDescription()
               : QString();
}

QString GlucoseRow::colorName() const
{
    // Zero alpha means that there is no band. The mask strips the alpha byte, so an opaque
    // 0xffff0000 is looked up as 0xff0000.
    return m_color.alpha()
               ? mobileframework::ColorListPicker::nameOf(static_cast<int>(m_color.rgb() & 0xffffff))
               : QString();
}

void GlucoseRow::setColor()
{
    const auto rgb = m_reading ? GlucoseRateManager::getColor(m_reading->value()) : std::nullopt;
    // QColor ignores the alpha of a QRgb and makes the colour opaque, so even a black band stays
    // distinct from the transparent one that stands for no band.
    m_color = rgb ? QColor(static_cast<QRgb>(*rgb)) : QColor(Qt::transparent);
    emit colorChanged();
}

} // namespace app
