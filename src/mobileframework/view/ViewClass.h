#pragma once

#include <QObject>

namespace mobileframework {

/// Names a screen class, so that a menu can keep it and a navigator can build it. False when it names none.
class ViewClass {
    Q_GADGET
public:
    ViewClass() = default;
    /// From the class's name, with or without its namespace.
    explicit ViewClass(const QString& name)
        : m_name(name.section("::", -1))
    {
    }

    template <typename T>
    static ViewClass of()
    {
        return ViewClass(T::staticMetaObject.className());
    }

    QString name() const { return m_name; }
    explicit operator bool() const { return !m_name.isEmpty(); }
    bool operator==(const ViewClass&) const = default;

private:
    QString m_name;
};

} // namespace mobileframework
