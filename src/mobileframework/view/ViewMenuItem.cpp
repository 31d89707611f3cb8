/*
 * Keeps the state of a menu entry and turns a tap into clicked(). One signal, changed(), serves
 * all its properties, and the setters emit it only for a new value.
 */
#include "mobileframework/view/ViewMenuItem.h"

namespace mobileframework {

ViewMenuItem::ViewMenuItem(const QString& name, QString label, QString icon, QObject* parent)
    : QObject(parent)
    , m_label(std::move(label))
    , m_icon(std::move(icon))
{
    setObjectName(name);
}

void ViewMenuItem::setLabel(const QString& label)
{
    if (std::exchange(m_label, label) != label)
        emit changed();
}

void ViewMenuItem::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        emit changed();
}

// The anchor is left to overrides; clicked() does not carry it.
void ViewMenuItem::trigger(QQuickItem*)
{
    emit clicked();
}

} // namespace mobileframework
