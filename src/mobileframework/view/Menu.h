#pragma once

#include <QQuickItem>

namespace mobileframework {

/// Opens and closes the view menu. A screen without menu items opens none.
class Menu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// With a button, as on a tablet: the items of the button's screen side by side in a callout that lets a
    /// tap beside it through. Without, as on a phone: those of the application's active screen as a modal
    /// list.
    Q_INVOKABLE static void open(QQuickItem* button = nullptr);
    Q_INVOKABLE static void close();
};

} // namespace mobileframework
