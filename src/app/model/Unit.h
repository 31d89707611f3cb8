#pragma once

#include <QObject>

namespace app {

/// A unit in which a food is measured, with its name in the language in which it was listed.
struct Unit {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString description MEMBER description)
public:
    int id = 0;
    QString description;
};

} // namespace app
