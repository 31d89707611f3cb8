#pragma once

#include <QQuickItem>

#include <functional>

namespace mobileframework {

/// Makes items from the QML files of the application's modules, which are found by name alone.
/// A file that is missing or does not load is a fault of the build, and ends the program.
class Layouts {
public:
    /// Called on the new item before any of its bindings is evaluated.
    using Preparation = std::function<void(QQuickItem*)>;

    /// The item of "<name>.qml", as a child of the parent.
    static QQuickItem* create(const QString& name, QQuickItem* parent, const QVariantMap& properties = {},
                              const Preparation& prepare = {});

    /// An object of the class with its layout, "<class>Layout.qml". Without a parent it is the caller's.
    template <typename T>
    static T* create(QQuickItem* parent = nullptr, const QVariantMap& properties = {})
    {
        T* item = qobject_cast<T*>(create(layoutOf(T::staticMetaObject.className()), parent, properties));
        Q_ASSERT_X(item, "Layouts", "the root of a layout is its class");
        return item;
    }

    /// "GlucoseViewLayout" for "app::GlucoseView".
    static QString layoutOf(const QString& className);
};

} // namespace mobileframework
