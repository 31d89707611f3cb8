#pragma once

#include "app/menu/Topic.h"

namespace app {

/// An entry of the tablet's menu.
struct TabletMenuItem {
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)
    Q_PROPERTY(QString tag READ tag CONSTANT)
public:
    QString name() const { return topic.name; }
    QString title() const { return topic.title(); }
    QString image() const { return "menu/" + topic.name; }
    /// Marks the SOS entry, and is empty on the others.
    QString tag() const { return topic.view ? "" : "PanicButton"; }

    Topic topic;
};

} // namespace app
