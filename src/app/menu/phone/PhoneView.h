#pragma once

#include "app/menu/Topic.h"
#include "mobileframework/container/ViewNavigator.h"

namespace app {

/// The phone's home: a large button for each of the four topics that the patient needs most.
class PhoneView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mobileframework::ViewNavigator* navigator MEMBER m_navigator NOTIFY changed REQUIRED)
    Q_PROPERTY(bool isPortrait MEMBER m_isPortrait NOTIFY changed)
    Q_PROPERTY(QVariantList topics READ topics CONSTANT)
public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE void open(int topic) const;

signals:
    void changed();

private:
    static QVariantList topics();

    mobileframework::ViewNavigator* m_navigator = nullptr;
    bool m_isPortrait = true;
};

} // namespace app
