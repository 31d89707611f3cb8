#pragma once

#include <QObject>

namespace app {

/// A kind of meal, with its name in the language in which it was listed.
struct Meal {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString description MEMBER description)
public:
    int id = 0;
    QString description;
};

} // namespace app
